/*
 * Takes a finished match from its last ball to the menus. Hide(false) marks the match as over and
 * opens MatchSummary, but books nothing. Booking waits for the first DisPlayResult, which comes
 * either from leaving the summary or from GameOverDisplay after the ceremony. The settlement is
 * then kept here, so both ways out share one result and one payment.
 */
#include "frontend/results/GameOverScreen.h"

#include "data/GameController.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "frontend/economy/CoinsTable.h"
#include "frontend/results/GameOverDisplay.h"
#include "frontend/results/MatchSummary.h"
#include "frontend/results/TournamentFailedPopUp.h"
#include "frontend/rewards/UnbiasedTime.h"
#include "match/interface/controls/PreviewScreen.h"
#include "match/rules/GameMode.h"
#include "match/rules/scoring/RewardCounters.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

// A counter that isn't listed pays nothing. Each key is looked up in CoinsEarned with `at`, so a
// new row here needs its rate there.
constexpr std::pair<Counter, const char*> kPaidEvents[] = {
    {Counter::Four, "FoursHitCoins"},
    {Counter::Maiden, "MaidenOverCoins"},
    {Counter::Dot, "DotBallCoins"},
    {Counter::Six, "SixHitCoins"},
    {Counter::WicketBowled, "BowledCoins"},
    {Counter::WicketCatch, "CaughtCoins"},
    {Counter::WicketOthers, "WicketOthersCoins"},
    {Counter::Fifty, "FiftyCoins"},
    {Counter::Century, "CenturyCoins"},
};

// The sum before any doubling: three fours at a rate of 10 and one six at 20 would give 50.
int CalculateXPforCurrentMatch(const RewardCounters& counters) {
    int coins = 0;
    for (const auto& [counter, key] : kPaidEvents) coins += counters.count(counter) * CoinsTable::CoinsEarned().at(key);
    return coins;
}

void playVerdict(const MatchOutcome& outcome) {
    if (GameController::inMode(PlayMode::QuickPlay))
        GameMode::instance()->PlayGameSound(outcome.won() ? "Won" : "Lost");
    if (GameController::inMode(PlayMode::T20Cup)) GameMode::instance()->PlayGameSound(outcome.lost() ? "Lost" : "Won");
}

}  // namespace

void GameOverScreen::onStart() {
    // The key's presence alone counts; its value isn't read.
    const bool doubled =
        GameController::inMode(PlayMode::QuickPlay) && preferences().hasKey(UnbiasedTime::kDoubleRewardsKey);
    rewardMultiplier_ = doubled ? 2 : 1;
}

void GameOverScreen::Hide(bool hide) {
    if (hide) return;
    GameMode::instance()->UpdateAction(InterfacePhase::MatchOver);
    GameController::match.gameCompleted = true;
    PreviewScreen::instance()->Hide(true);
    MatchSummary::instance()->showMe();
}

const Settlement& GameOverScreen::DisPlayResult() {
    if (settlement_) return *settlement_;
    GameMode& rules = *GameMode::instance();
    // Settling advances the tournament and pays coins, so a second run would do both twice; the
    // filled optional prevents that. The counters are read before DeleteKeys runs.
    settlement_ = settleMatch(CalculateXPforCurrentMatch(rules.counters()), rewardMultiplier_);
    rules.DeleteKeys();
    TournamentFailedPopUp::instance()->showMe = settlement_->showsKnockedOut;
    playVerdict(settlement_->outcome);
    return *settlement_;
}

void GameOverScreen::GameQuit() {
    MatchController::instance()->StopFieldersCelebration();
    GameMode::instance()->UpdateAction(InterfacePhase::None);
    GameMode::instance()->GameQuitted();
    GameOverDisplay::instance()->HideMe();
    clock().setTimeScale(1);
}

}  // namespace cricket
