/*
 * Fills and animates the result popup from the one `Settlement` that GameOverScreen holds. ShowMe
 * fetches it first, which books the match if nothing has done so yet, and the texts, pictures and
 * buttons all follow from that value. Both buttons leave by the same route: they name the menu
 * page to open and hand over to GameOverScreen's GameQuit, which hides this popup again. The
 * animations are tasks of this object, and HideMe stops them.
 */
#include "frontend/results/GameOverDisplay.h"

#include <utility>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Text.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/results/GameOverScreen.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/PageNames.h"
#include "match/interface/pause/PauseGameScreen.h"

namespace cricket {
namespace {

constexpr float kPulseScale = 1.2F;
constexpr float kSwellSeconds = 0.75F;
constexpr float kSettleSeconds = 0.1F;
constexpr float kShineReach = 240;
constexpr float kShineSeconds = 1.5F;

// A tie has no winner to name, so this line stays empty and the banner alone tells the result.
std::string MatchWonBy(const MatchOutcome& outcome) {
    if (outcome.tied()) return "";
    const MatchOutcome::Margin margin = outcome.margin(GameController::match.totalWickets);
    return toUpper(fmt::format("{} WON BY {}", GameController::team(outcome.teamWon()).teamName, margin.text()));
}

std::string_view bannerFor(const MatchOutcome& outcome) {
    if (outcome.tied()) return "MATCH TIED";
    return outcome.won() ? "YOU WON!" : "YOU LOST";
}

void leaveFor(std::string_view menuPage) {
    // The page has to be stored before GameQuit, which starts the way out of the match.
    GameController::menu.screenToDisplay = menuPage;
    GameOverScreen::instance()->GameQuit();
}

}  // namespace

GameOverDisplay::GameOverDisplay(const Widgets& widgets, Pictures pictures)
    : widgets_(widgets), pictures_(std::move(pictures)) {
    HideMe();
    widgets_.exitButton.onClick = [] { leaveFor(screen::kLandingPage); };
    // `value()` throws when there is no next page, and ScreenOneDetails hides this button in just
    // that case. The result is asked for at the click and not here, since asking books it.
    widgets_.replayButton.onClick = [] { leaveFor(GameOverScreen::instance()->DisPlayResult().nextPage.value()); };
}

void GameOverDisplay::ShowMe() {
    const Settlement& settled = GameOverScreen::instance()->DisPlayResult();
    NavigationBack::enterPage("", {});
    PauseGameScreen::instance()->Hide(true);
    ScreenOneDetails(settled);
    AlignImages(settled);
    ScreenOneAnimation();
    widgets_.holder.show();
}

void GameOverDisplay::HideMe() {
    stopAllTasks();
    widgets_.holder.hide();
}

void GameOverDisplay::ScreenOneDetails(const Settlement& settled) {
    widgets_.MatchStatsSubImg.setText(bannerFor(settled.outcome));
    widgets_.matchWonBy.setText(MatchWonBy(settled.outcome));
    // Both amounts already include the multiplier: 120 for events and 500 for the result, doubled,
    // arrive as 240 and 1000 and show as 1240.
    widgets_.bonusCoins.setText(std::to_string(settled.totalCoinsInaMatch + settled.baseCoins));
    widgets_.doubleRewards.setVisible(settled.rewardMultiplier > 1);
    widgets_.replayBtnText.setText(settled.match.mode == PlayMode::QuickPlay ? "REPLAY" : "NEXT MATCH");
    widgets_.replayButton.setVisible(settled.nextPage.has_value());
    if (!settled.nextPage) widgets_.exitButton.setX(0);
}

void GameOverDisplay::AlignImages(const Settlement& settled) {
    const bool lost = settled.outcome.lost();
    // `settled.match` still has the stage that was played, whereas booking has moved the
    // tournament on in GameController.
    const bool tournamentEnd = settled.match.isFinal();
    widgets_.MatchStatsSubImg.setVisible(!tournamentEnd);
    widgets_.PLWon.setVisible(tournamentEnd);
    widgets_.PLWon.setText(lost ? "YOU LOST THE\nTOURNAMENT!" : "YOU WON THE\nTOURNAMENT!");
    widgets_.WinningCupImg.setVisible(tournamentEnd);
    widgets_.WinningCupImg.texture = lost ? pictures_.runnersUpCup : pictures_.winnersCup;
    const TextureRef& forOneMatch = lost ? pictures_.lost : pictures_.won;
    widgets_.dynamicImage.texture = tournamentEnd ? pictures_.tournamentEnd : forOneMatch;
}

void GameOverDisplay::ScreenOneAnimation() {
    // Without this, showing the popup again would add a second endless shine to the one still
    // running.
    stopAllTasks();
    play(tween::chain()
             .then(tween::scale(widgets_.TopImage, kPulseScale, kSwellSeconds))
             .then(tween::scale(widgets_.TopImage, 1, kSettleSeconds))
             .unscaled());
    // The sweep from -240 to 240 takes 1.5 seconds and begins at 0.75, just as the swell reaches
    // its peak.
    widgets_.shine.setX(-kShineReach);
    play(tween::chain()
             .at(kSwellSeconds, tween::moveX(widgets_.shine, kShineReach, kShineSeconds))
             .loops(kForever)
             .unscaled());
}

}  // namespace cricket
