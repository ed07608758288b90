/*
 * Runs the break between innings: opening the screen works out and shows the target, and Continue
 * closes it and starts the second innings. It must be opened before the sides change over, because
 * the target is taken from the side still listed as batting.
 */
#include "match/interface/summaries/TargetScreen.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "match/interface/AdBreaks.h"
#include "match/interface/TeamFlag.h"
#include "match/interface/cameras/StandbyCam.h"
#include "match/rules/GameMode.h"

namespace cricket {

TargetScreen::TargetScreen(Widgets widgets) : widgets_(widgets) {
    widgets_.holder.hide();
    widgets_.continueBtn.onClick = [this] { Continue(); };
}

void TargetScreen::Hide(bool hidden) {
    if (hidden) {
        StandbyCam::instance()->PauseTween();
    } else {
        StandbyCam::instance()->RotateStandbyCam();
        UpdateTarget();
    }
    widgets_.holder.setVisible(!hidden);
}

bool TargetScreen::isOpen() const {
    return widgets_.holder.visible();
}

void TargetScreen::UpdateTarget() {
    int& target = GameController::match.TargetToChase;
    // One more than the score: 150 sets 151. Where each side bats twice, the value already in the
    // match state is kept and shown.
    if (!GameController::rules().eachSideBatsTwice()) target = GameController::battingTeam().currentMatchScores + 1;

    // The sides have yet to change over, so it is the one in the field that will chase.
    showFlag(widgets_.LogoFlag, GameController::bowlingTeam());
    widgets_.TargetTxt.setText(GameController::userBowls() ? fmt::format("YOU NEED {} RUNS IN {} OVERS", target,
                                                                         GameController::selectedOvers())
                                                           : fmt::format("TARGET {}", target));
}

void TargetScreen::Continue() {
    requestInterstitial();
    Hide(true);
    // Set first, so that ResetVariables runs with the second innings already current.
    GameController::match.currentInnings = 1;
    GameMode::instance()->ResetVariables();
}

}  // namespace cricket
