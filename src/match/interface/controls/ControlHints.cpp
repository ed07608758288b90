/*
 * Works out on every late update which hint fits the match, and touches the widgets only when the
 * answer changes. The hint is read afresh from the match's phase and from the batting and bowling
 * controls, so those never have to report a change here.
 */
#include "match/interface/controls/ControlHints.h"

#include "data/GameController.h"
#include "engine/ui/Widget.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/interface/overlays/Tutorial.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

Hint bowlingHint(const MatchController& field) {
    if (field.action() == DeliveryPhase::AwaitingBowlingInput) {
        switch (BowlingControls::instance()->stage()) {
            case BowlingControls::Stage::Speed: return Hint::StopSpeedMeter;
            case BowlingControls::Stage::Movement:
                return isSpin(GameController::delivery.BowlerType) ? Hint::StopSpin : Hint::StopSwing;
            // A locked ball leaves the switch and ends as None, since the phase is still
            // AwaitingBowlingInput and not RunUp.
            case BowlingControls::Stage::Locked: break;
        }
    }
    return field.action() == DeliveryPhase::RunUp ? Hint::Aim : Hint::None;
}

Hint battingHint(const MatchController& field) {
    const BattingControls& controls = *BattingControls::instance();
    // The order sets the priority: turning back beats running, and running beats the shot, when
    // more than one is on offer.
    if (controls.offersCancel()) return Hint::TurnBack;
    if (controls.offersRun()) return Hint::Run;
    if (!controls.offersShotChoice()) return Hint::None;
    return field.action() == DeliveryPhase::RunUp ? Hint::TakeGuard : Hint::PlayShot;
}

Hint currentHint() {
    if (!ScoreBoard::instance()->isShown() || Tutorial::instance()->isShowing()) return Hint::None;
    const MatchController& field = *MatchController::instance();
    return GameController::userBats() ? battingHint(field) : bowlingHint(field);
}

}  // namespace

void ControlHints::lateUpdate() {
    const Hint hint = currentHint();
    if (hint == shown_) return;
    // None is the last enumerator and also the size of the array, so using it as an index would
    // run past the end.
    if (shown_ != Hint::None) lines_[static_cast<std::size_t>(shown_)]->hide();
    if (hint != Hint::None) lines_[static_cast<std::size_t>(hint)]->show();
    shown_ = hint;
}

}  // namespace cricket
