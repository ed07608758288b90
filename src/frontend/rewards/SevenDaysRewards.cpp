/*
 * Runs the seven-day coin calendar from one stored number, the days left to claim; the current day
 * and its coins are worked out from it. ShowMe opens the tiles, ClaimButtonClicked moves on to the
 * offer to double, and both answers to that offer end in Claim7DayReward, which saves the coins,
 * counts the day off and starts the next timer. Until then nothing is paid and the day stays
 * unclaimed.
 */
#include "frontend/rewards/SevenDaysRewards.h"

#include <utility>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/economy/WalletLabels.h"
#include "frontend/rewards/UnbiasedTime.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/PageNames.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

constexpr std::string_view kRemainingDaysKey = "remainingDays";

constexpr float kPopSeconds = 0.5F;
constexpr float kTileStaggerSeconds = 0.07F;
constexpr float kNoThanksDelaySeconds = 2;
constexpr float kPulseScale = 1.06F;

// Counts from 0: 7 days left gives day 0, 1 left gives day 6, and 0 left gives 7, one past the
// last day.
int today() {
    return SevenDaysRewards::kDays - SevenDaysRewards::GetRemaingingDays();
}

Tween popIn(Widget& widget, float delay = 0) {
    widget.scale = Vec2{0};
    return tween::scale(widget, 1, kPopSeconds).ease(Ease::OutBack).delay(delay);
}

}  // namespace

SevenDaysRewards::SevenDaysRewards(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.holder.hide();
    widgets_.ClaimButton.onClick = [this] { ClaimButtonClicked(); };
    widgets_.Claim2xButton.onClick = [this] { Claim2xButtonClicked(); };
    widgets_.NoThanksButton.onClick = [this] { Claim7DayReward(today(), false); };
}

int SevenDaysRewards::GetRemaingingDays() {
    // A missing key reads as -1 and so takes the same path as an out-of-range number: the week
    // starts again with 7 days left.
    const int stored = preferences().getInt(kRemainingDaysKey, -1);
    if (stored >= 0 && stored <= kDays) return stored;
    setAsideDamaged(kRemainingDaysKey);
    preferences().setInt(kRemainingDaysKey, kDays);
    return kDays;
}

void SevenDaysRewards::ShowMe() {
    // Covers the page only if the calendar isn't already up, since HideMe uncovers it once. Going
    // back runs the No Thanks action, so it claims the day undoubled.
    if (!widgets_.holder.visible()) NavigationBack::instance()->coverPage(widgets_.NoThanksButton.onClick);
    GameController::menu.pageName = "7days";
    widgets_.holder.show();
    widgets_.box1.show();
    widgets_.box2.hide();
    play(popIn(widgets_.box1));
    LoadPanels();
}

void SevenDaysRewards::LoadPanels() {
    const int current = today();
    for (int day = 0; const SevenDaysRewardInfo& package : widgets_.packages) {
        package.deactivated.setVisible(day < current);
        package.today.setVisible(day == current);
        package.normal.setVisible(day > current);
        package.claimedText.setText(std::to_string(SevenDayRewardCoin(day)));
        // Counted up before the delay is worked out, so the first tile waits 0.07 s and the
        // seventh 0.49 s.
        ++day;
        play(popIn(package.tile, kTileStaggerSeconds * static_cast<float>(day)));
    }
}

void SevenDaysRewards::ClaimButtonClicked() {
    TarvikAdManager::Instance()->ShowMREC();
    widgets_.box1.hide();
    widgets_.box2.show();
    widgets_.ClaimedAmountText.setText(fmt::format("{} <color=#FFFFFF>COINS</color>", SevenDayRewardCoin(today())));
    play(popIn(widgets_.box2));
    play(popIn(widgets_.ClaimedAmountText, kPopSeconds));
    play(popIn(widgets_.NoThanksButton, kNoThanksDelaySeconds));
    play(popIn(widgets_.Claim2xButton).onComplete([this] {
        play(tween::scale(widgets_.Claim2xButton, kPulseScale, kPopSeconds)
                 .ease(Ease::InOutSine)
                 .loops(kForever, LoopMode::Yoyo));
    }));
}

void SevenDaysRewards::Claim2xButtonClicked() {
    // The day is fixed at the tap, and the handle is tested because the panel may be gone when the
    // video pays out.
    TarvikAdManager::Instance()->ShowRewarded([panel = Handle{this}, day = today()] {
        if (panel) panel->Claim7DayReward(day, true);
    });
}

void SevenDaysRewards::Claim7DayReward(int day, bool doubled) {
    // A video's reward can arrive after its day has been claimed without it.
    if (day != today()) return;
    const int coins = SevenDayRewardCoin(day) * (doubled ? 2 : 1);
    SavePlayerPrefs::SaveUserCoins(coins, 0, coins);
    const int remainingDays = kDays - day - 1;
    // Storing this number is what moves today() on, so a second claim for the same day returns at
    // the check above. Day 6 leaves 7 - 6 - 1 = 0, which ends the calendar and starts the daily
    // timer.
    preferences().setInt(kRemainingDaysKey, remainingDays);

    HideMe();
    if (remainingDays > 0) {
        UnbiasedTime::instance()->SetSevenDayTimer();
    } else {
        UnbiasedTime::instance()->SetDailyRewardsTimer();
    }
    showBalances();
}

void SevenDaysRewards::HideMe() {
    stopAllTasks();
    NavigationBack::instance()->uncoverPage();
    GameController::menu.pageName = page::kLanding;
    TarvikAdManager::Instance()->HideMREC();
    widgets_.holder.hide();
}

}  // namespace cricket
