/*
 * Ends whichever replay, ball simulation, intro or batsman's walk is on, and decides when the skip
 * button is visible. The button and MatchInput both come through skip, which tries the candidates
 * in a fixed order and cuts short one per call.
 */
#include "match/rules/input/Skipping.h"

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "match/interface/intro/IntroScript.h"
#include "match/interface/trajectory/BallSimulationManager.h"
#include "match/rules/Crew.h"

namespace cricket::rules {
namespace {

constexpr float kButtonDelaySeconds = 3;

}  // namespace

Skipping::Skipping(Crew& crew, Button& skipBtn) : crew_(crew), skipBtn_(skipBtn) {
    skipBtn_.hide();
    skipBtn_.onClick = [this] { skip(); };
}

bool Skipping::skip() {
    const InterfacePhase action = crew_.status.action;
    if (crew_.replays.canSkip()) {
        crew_.replays.SkipReplay();
    } else if (BallSimulationManager::instance()->isShowing()) {
        BallSimulationManager::instance()->BallSimulationSkipped();
    } else if (action == InterfacePhase::Intro) {
        crew_.innings.IntroCompleted();
    } else if (action == InterfacePhase::BatsmanOut) {
        IntroScript::instance()->batsmanExitStopped();
    } else if (action == InterfacePhase::BatsmanIn) {
        IntroScript::instance()->batsmanEntryStopped();
    } else {
        // Tells MatchInput that the press is still unused and may go to a meter or a scorecard.
        return false;
    }
    return true;
}

void Skipping::update() {
    if (!crew_.views.filming()) {
        // Forgets the start once filming stops, so that the next cut scene gets its full wait.
        cutSceneStart_.reset();
    } else if (!cutSceneStart_) {
        cutSceneStart_ = clock().now();
    }
    // A scene that began at 10 s shows the button from 13 s on.
    const bool waitedOut = cutSceneStart_ && clock().since(*cutSceneStart_) >= kButtonDelaySeconds;
    // Set afresh on each update, so a replay that can be skipped shows the button without any
    // wait.
    skipBtn_.setVisible(shownAtOnce_ || waitedOut || crew_.replays.canSkip());
}

}  // namespace cricket::rules
