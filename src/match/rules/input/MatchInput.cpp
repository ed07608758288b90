#include "match/rules/input/MatchInput.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/Ui.h"
#include "match/interface/cards/BattingScorecard.h"
#include "match/interface/cards/BowlingScorecard.h"
#include "match/interface/overlays/Tutorial.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/rules/Crew.h"

namespace cricket::rules {

void MatchInput::update() {
    if (!crew_.pause.holdsPlay()) {
        if (input().mousePressed() || input().anyKeyPressed()) GetKeyBoardInput();
        crew_.gestures.update(crew_.phases.userAction());
    }
    lastPhase_ = crew_.status.action;
}

void MatchInput::GetKeyBoardInput() {
    if (Tutorial::instance()->isShowing()) return leaveTutorial();
    // A press that has just worked a button must not also act on the screen that the button opened.
    if (crew_.status.action != lastPhase_) return;
    if (input().keyPressed(Key::A)) return crew_.phases.changeSwing();
    if (input().keyPressed(Key::S) || (input().mousePressed() && !ui().pointerOverInterface())) goOn();
}

void MatchInput::leaveTutorial() {
    Tutorial::instance()->hideTutorial();
    clock().setTimeScale(1);
    crew_.gestures.excusePress();
}

void MatchInput::goOn() {
    if (crew_.skipping.skip()) return;
    switch (crew_.status.action) {
        case InterfacePhase::Bowling: return crew_.phases.stopMeter();
        case InterfacePhase::BattingCard:
            // The summary of an over stands in for the card, and takes its own taps.
            if (PauseGameScreen::instance()->backdropShown()) BattingScorecard::instance()->Continue();
            return;
        case InterfacePhase::BowlingCard: return BowlingScorecard::instance()->Continue();
        default: return;
    }
}

}  // namespace cricket::rules
