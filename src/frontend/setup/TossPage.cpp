/*
 * Drives the toss as a chain of phases, with `enter` as the one place that changes the phase and
 * shows what belongs to it. A swipe starts the flick, the user's call draws the coin's side, and
 * `CoinShow` ends in won or lost. Timed steps lead from one phase to the next while `TossStage`
 * plays the movement. The way to the match is through `Continue`, which closes the page first.
 */
#include "frontend/setup/TossPage.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/PlayingXI.h"
#include "frontend/shell/NavigationBack.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {

TossPage::TossPage(const Widgets& widgets, const TossStage::Parts& stage) : widgets_(widgets), stage_(stage) {
    enter(Phase::Closed);
    widgets_.BatButton.button.onClick = [this] { choose(true); };
    widgets_.BowlButton.button.onClick = [this] { choose(false); };
    widgets_.continueButton.onClick = [this] { Continue(); };
    widgets_.RV_Button.onClick = [this] {
        TarvikAdManager::Instance()->ShowRewarded([page = Handle{this}] {
            // The user may have gone on to the match before the video paid.
            if (page && page->phase_ == Phase::Lost) page->awaitSwipe();
        });
    };
}

void TossPage::showMe() {
    NavigationBack::enterPage("toss", {});
    GameController::setup.GameStartsFromSave = false;
    GameController::match.freeHit.setOwed(false);
    AutoSave::DeleteFile();
    widgets_.myTeam.showName(GameController::myTeam());
    widgets_.opponent.showName(GameController::opponentTeam());
    awaitSwipe();
}

void TossPage::Back() {
    close();
    returnToMatchChoice();
}

void TossPage::close() {
    // Pending steps have to stop here: one that ran later would call `enter` and bring the closed
    // page back.
    stopAllTasks();
    enter(Phase::Closed);
    stage_.putCoinAway();
}

void TossPage::enter(Phase phase) {
    phase_ = phase;
    widgets_.Holder.setVisible(phase != Phase::Closed);
    widgets_.SwipeUpPanel.setVisible(phase == Phase::AwaitingSwipe);
    widgets_.MakeYourCallPanel.setVisible(phase == Phase::AwaitingCall);
    widgets_.continueButton.setVisible(phase == Phase::Lost);
    widgets_.RV_Button.setVisible(phase == Phase::Lost);

    // The labels change together with the phase, so they fit what `choose` will make of a click.
    const bool won = phase == Phase::Won;
    widgets_.BatButton.text.setText(won ? "BAT" : "HEADS");
    widgets_.BowlButton.text.setText(won ? "BOWL" : "TAILS");
    for (const Choice& choice : {widgets_.BatButton, widgets_.BowlButton}) {
        choice.button.setVisible(won || phase == Phase::AwaitingCall);
    }
}

void TossPage::awaitSwipe() {
    // A press made before this phase must not count as the start of a swipe. This matters when a
    // lost toss is repeated, as the last swipe's start is still stored.
    firstPressPos_.reset();
    stage_.reset();
    enter(Phase::AwaitingSwipe);
}

void TossPage::update() {
    if (phase_ != Phase::AwaitingSwipe) return;
    if (input().mousePressed()) firstPressPos_ = input().mousePosition();
    const bool swiped =
        input().mouseReleased() && firstPressPos_ && isUpwardSwipe(*firstPressPos_, input().mousePosition());
    // At a desk the up arrow tosses the coin, as the drag does.
    if (swiped || input().keyPressed(Key::Up)) AfterUpSwipe();
}

void TossPage::AfterUpSwipe() {
    enter(Phase::CoinInAir);
    stage_.flick();
    // The call opens when the flick has ended, so the coin is at its flicked pose before it can be
    // spun.
    after(TossStage::kFlickSeconds, [this] { enter(Phase::AwaitingCall); });
}

// The same two buttons serve twice, so the phase decides: during the call they mean heads and
// tails, after a win bat and bowl.
void TossPage::choose(bool firstButton) {
    if (phase_ == Phase::AwaitingCall) return call(firstButton ? CoinSide::Heads : CoinSide::Tails);
    GameController::setup.meFirstBatting = firstButton;
    Continue();
}

void TossPage::call(CoinSide userSelectedTo) {
    enter(Phase::CoinInAir);
    // The side is drawn before the coin flies, since the spin has to know where to land. The
    // outcome text is set now but not seen yet: `reset` made it transparent, and `showResult`
    // fades it in.
    const CoinSide coinStatus = flipCoin(playRandom());
    widgets_.tossOutcome.setText(coinStatus == CoinSide::Heads ? "HEADS" : "TAILS");
    stage_.spin(coinStatus);
    after(TossStage::kFlightSeconds, [this, won = coinStatus == userSelectedTo] { CoinShow(won); });
}

void TossPage::CoinShow(bool won) {
    widgets_.Tittle.setText(won ? "TOSS WON!" : "TOSS LOST");
    if (won) {
        widgets_.displayText.setText("YOU HAVE WON THE TOSS, CHOOSE TO...");
    } else {
        const bool computerBats = computerElectsToBat(playRandom());
        // The user gets what the computer leaves: if it bats, the user bowls first. With this
        // settled, `Continue` has nothing more to ask. A repeated toss sets the value anew.
        GameController::setup.meFirstBatting = !computerBats;
        widgets_.displayText.setText(fmt::format("{} HAVE WON THE TOSS,AND ELECTED TO {} FIRST",
                                                 GameController::opponentTeam().abbrevation,
                                                 computerBats ? "BAT" : "BOWL"));
    }
    enter(won ? Phase::Won : Phase::Lost);
    stage_.showResult(won);
}

void TossPage::Continue() {
    TarvikAdManager::Instance()->ShowInterstitial();
    close();
    GameController::setup.oversSelectedIndex = storedOversIndex(GameController::mode());
    GotoGroundScene();
}

}  // namespace cricket
