/*
 * Runs the screen side of a replay: begin hides the play panels and blinks a title, and
 * ReplayCompleted puts the panels back and hands over to the aftermath. Two pieces of state work
 * together. skipStatus_ says which replay is on and can be cut short, while the shared
 * ReplayShowing flag says that a replay's end is still to be dealt with.
 */
#include "match/rules/flow/Replays.h"

#include "data/GameController.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/rules/Crew.h"
#include "match/rules/Panels.h"

namespace cricket::rules {
namespace {

constexpr float kBlinkSeconds = 0.25F;
constexpr float kOpeningTitleSeconds = 2;
constexpr Color kBlinkRed{1, 0, 0, 1};

}  // namespace

Replays::Replays(Crew& crew, const SkipWidgets& widgets)
    : crew_(crew), badge_(widgets.replayBadge), actionTxt_(widgets.ActionTxt) {
    showLabel(false);
}

void Replays::begin(ReplayKind kind) {
    GameController::delivery.ReplayShowing = true;
    skipStatus_ = kind;
    replayStartTime_ = clock().now();
    forbidPause(crew_.status);
    hidePlayPanels();
    PauseGameScreen::instance()->Hide(true);
    // Sets the title and colour before the label is shown, so that the last replay's title does
    // not flash up. It reads skipStatus_ and replayStartTime_, which must be set by now.
    BlinkActionReplay();
    showLabel(true);
}

// Leaves ReplayShowing set, so that ReplayCompleted still does its work after the verdict.
void Replays::awaitVerdict() {
    skipStatus_.reset();
    showLabel(false);
    hidePlayPanels();
}

void Replays::ReplayIsNotShown() {
    // ReplayCompleted goes no further without this flag, so it is set although nothing was shown.
    GameController::delivery.ReplayShowing = true;
    MatchController::instance()->SkipReplay();
}

void Replays::ReplayCompleted() {
    skipStatus_.reset();
    showLabel(false);
    // A repeated call stops here, so replayEnded is called once for each time the flag was set.
    if (!GameController::delivery.ReplayShowing) return;
    GameController::delivery.ReplayShowing = false;
    showStripAndMap(true);
    crew_.aftermath.replayEnded();
}

bool Replays::canSkip() const {
    return skipStatus_ && !GameController::delivery.reviewReplay;
}

void Replays::SkipReplay() {
    MatchController& field = *MatchController::instance();
    // Ask canSkip first: value() throws when no replay is on.
    switch (skipStatus_.value()) {
        case ReplayKind::Action: return field.SkipReplay();
        case ReplayKind::Stumping: return field.SkipStumpingReplay();
        case ReplayKind::RunOut: return field.SkipThirdUmpireRunoutReplay();
    }
}

void Replays::update() {
    if (skipStatus_) BlinkActionReplay();
}

void Replays::BlinkActionReplay() {
    const float elapsed = clock().since(replayStartTime_);
    const bool referred = skipStatus_ && (skipStatus_ != ReplayKind::Action || elapsed < kOpeningTitleSeconds);
    const bool review = GameController::delivery.reviewReplay;
    actionTxt_.setText(review ? "Decision Review" : referred ? "3rd Umpire Replay" : "Action Replay");
    // The colour changes every quarter second: at 0.3 s the quotient is 1, which is odd, so the
    // text is red.
    actionTxt_.setColor(static_cast<int>(elapsed / kBlinkSeconds) % 2 == 0 ? kWhite : kBlinkRed);
}

void Replays::showLabel(bool shown) {
    badge_.setVisible(shown);
}

}  // namespace cricket::rules
