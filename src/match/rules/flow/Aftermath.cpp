/*
 * Leads a booked ball through its milestone, overlay and replay, then hands over to the batsman
 * views or the over check. `begin` keeps the ball in `ball_` because later steps resume from
 * screen and replay callbacks that don't carry it. `replayLeadsOn_` separates the booked ball's
 * replay from one shown while `ball_` is empty, and `newBall` clears both before the next
 * delivery.
 */
#include "match/rules/flow/Aftermath.h"

#include <utility>

#include "data/GameController.h"
#include "match/interface/overlays/AnimationScreen.h"
#include "match/interface/strip/SixMeters.h"
#include "match/rules/Crew.h"
#include "match/rules/Panels.h"

namespace cricket::rules {
namespace {

constexpr float kCelebrationSeconds = 3;
constexpr int kHatTrick = 3;

std::optional<Celebration> celebrationOf(const PlayedBall& ball) {
    if (ball.four()) return Celebration::Four;
    if (ball.six()) return Celebration::Six;
    if (!ball.wicket()) return std::nullopt;
    const int inARow = GameController::bowlingTeam().player(ball.result.bowlerID).BowlerList.WicketsInBallCount;
    // Counts of 3 and 6 give a hat-trick, 1, 2 and 4 a plain wicket. The test for zero is needed
    // because 0 % 3 is 0 too.
    return inARow > 0 && inARow % kHatTrick == 0 ? Celebration::HatTrick : Celebration::Wicket;
}

}  // namespace

void Aftermath::begin(const PlayedBall& ball, std::optional<Milestone> milestone, Overlay overlay) {
    ball_ = ball;
    if (!milestone) return cheer(overlay);
    tasks_.start(waitForBatsmanCelebration(*milestone, overlay));
}

void Aftermath::newBall() {
    ball_.reset();
    replayLeadsOn_ = false;
}

Sequence Aftermath::waitForBatsmanCelebration(Milestone milestone, Overlay overlay) {
    MatchController::instance()->batsmanCelebration(milestone);
    co_await seconds(kCelebrationSeconds);
    MatchController::instance()->destroyCelebrationBatsman();
    cheer(overlay);
}

void Aftermath::cheer(Overlay overlay) {
    const std::optional<Celebration> celebration = celebrationOf(*ball_);
    // A withheld overlay skips the replay as well. That loses no walk-off, as `Booking` withholds
    // it only for balls without a wicket.
    if (!celebration || overlay == Overlay::Withheld) return crew_.innings.CheckForOverComplete();
    // The umpire's signal of a no-ball has had the screen, and a boundary off it its overlay, before the booking.
    if (ball_->noBall) return replay(GameController::delivery.canShowReplay);
    InitAnimation(*celebration);
}

void Aftermath::InitAnimation(Celebration type) {
    forbidPause(crew_.status);
    stateVar_ = type;
    const DeliveryState& delivery = GameController::delivery;
    // The third umpire has shown the replay and the verdict already.
    if (delivery.stumpingAttempted || delivery.runoutThirdUmpireAppeal) return replay(false);
    if (type == Celebration::None) return replay(false);
    if (GameController::rules().celebrates) return AnimationScreen::instance()->StartAnimation(type);

    MatchController& field = *MatchController::instance();
    // An empty `ball_` means the delivery is still unbooked, so an overstepped one goes back to
    // the field instead of on to the replay.
    if (!ball_ && field.overStepBall()) return field.updateBoundaryBall();
    AnimationCompleted();
}

void Aftermath::AnimationCompleted() {
    SixMeters::instance()->show(false);
    replay(GameController::delivery.canShowReplay);
}

void Aftermath::replay(bool shown) {
    // Set before either branch, so that the flag is already right if the replay step ends at once.
    replayLeadsOn_ = ball_.has_value();
    if (!shown) return crew_.replays.ReplayIsNotShown();
    crew_.replays.begin(ReplayKind::Action);
    MatchController::instance()->ShowReplay();
}

void Aftermath::replayEnded() {
    // Reading the flag also clears it, so a second call for the same replay can't lead play on
    // twice.
    if (!std::exchange(replayLeadsOn_, false)) return;
    if (dismissed()) return crew_.views.InitBatsmanInfo(ball_->result.batsmanOut);
    crew_.innings.CheckForOverComplete();
}

}  // namespace cricket::rules
