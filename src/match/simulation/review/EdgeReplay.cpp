#include "match/simulation/review/EdgeReplay.h"

#include <cmath>

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/batting/ShotVariables.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/fielding/Movement.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/umpiring/Results.h"

namespace cricket::sim {

namespace {

constexpr float kEdgeLeadMetres = 1.2F;    ///< Short of the bat, where the slow motion starts.
constexpr float kEdgeFollowMetres = 0.9F;  ///< Beyond it, where the recording ends.
/// The stump microphone hears leather on willow while the ball is this near the bat.
constexpr float kHeardWithinMetres = 0.1F;
/// A ball that missed passes on the off side of the blade, by this much.
constexpr float kClearOfTheBat = 0.13F;
constexpr float kFreezeSeconds = 3.5F;
constexpr float kVerdictUpheldSeconds = 1;
constexpr float kVerdictReversedSeconds = 4;

float offSideSign(Hand batsman) {
    return batsman == Hand::Right ? -1.F : 1.F;
}

}  // namespace

bool sweepsThrough(float from, float to, float low, float high) {
    return std::min(from, to) <= high && std::max(from, to) >= low;
}

void EdgeReplay::begin(bool givenOut) {
    givenOut_ = givenOut;
    fixed_ = false;
}

void EdgeReplay::watch(const Vec3& at, float contactZ) {
    if (fixed_ || at.z < contactZ - kEdgeLeadMetres || !play_.facts.stroke) return;
    fixed_ = true;
    tasks_.start(playTheEdge(at + along(play_.ball.flight.ballAngle) * (contactZ - at.z), contactZ));
}

Sequence EdgeReplay::playTheEdge(Vec3 contact, float contactZ) {
    edged_ = play_.record.edgeAppeal.value_or(EdgeAppeal{}).isEdged;
    // The ball that missed flies on past the blade instead of off it.
    if (!edged_) play_.ball.flight.position.x += offSideSign(play_.matchup.currentBatsmanHand) * kClearOfTheBat;
    // The streak would only smear a picture that runs to and fro.
    play_.field.ballTrail->setEnabled(false);
    placeCameras(contact);
    tools_.screens->showEdgeStrip(true);
    clock().setTimeScale(kTimeScale);

    co_await recordThePath(contactZ);
    co_await rockToAndFro(contactZ);
    // Frozen on the moment, with the verdict over it.
    clock().setTimeScale(0);
    tools_.screens->listenToTheStump(edged_ ? 1.F : 0.F);
    tools_.screens->showEdgeVerdict(edged_);
    co_await realSeconds(kFreezeSeconds);
    co_await giveTheDecision();
}

/// The replay flies the ball on as it was bowled, and struck or not, and its place is noted step by step.
Sequence EdgeReplay::recordThePath(float contactZ) {
    SceneObject& ball = *play_.field.ball;
    rewind_.emplace(ball);
    while (ball.position().z < contactZ + kEdgeFollowMetres) {
        rewind_->step();
        listen(contactZ);
        co_await nextFrame();
    }
}

/// Back and forth along the recorded path, the bat going with the ball, until the last pass reaches the bat.
Sequence EdgeReplay::rockToAndFro(float contactZ) {
    SceneObject& ball = *play_.field.ball;
    play_.ball.pauseTheBall = true;
    rewind_->StartRewind(play_.field.batsman->animator.state(clipOf(play_.facts.stroke->shot)));
    for (float was = ball.position().z;; was = ball.position().z) {
        rewind_->step();
        listen(contactZ);
        const bool lastPass = rewind_->count() >= kPasses - 1;
        if (lastPass && sweepsThrough(was, ball.position().z, contactZ, contactZ)) break;
        co_await nextFrame();
    }
    rewind_->StopRewind();
}

void EdgeReplay::listen(float contactZ) const {
    const float z = play_.field.ball->position().z;
    const bool atTheBat = std::abs(z - contactZ) <= kHeardWithinMetres;
    tools_.screens->listenToTheStump(edged_ && atTheBat ? 1.F : 0.F);
    tools_.stage.hotSpot->setActive(edged_ && z >= contactZ);
}

void EdgeReplay::placeCameras(const Vec3& contact) const {
    const float off = offSideSign(play_.matchup.currentBatsmanHand);
    tools_.cutAway(play_);
    // In front of square on the off side, where the edge faces; the infrared square on, close in.
    Camera& side = *tools_.stage.edgeSide;
    side.object().setPosition(contact + Vec3{off * 2.6F, 0.3F, -1.3F});
    side.object().lookAt(contact + Vec3{0, -0.12F, 0.2F});
    side.setEnabled(true);
    Camera& infrared = *tools_.stage.infrared;
    infrared.object().setPosition(contact + Vec3{off * 2, 0.25F, 0.1F});
    infrared.object().lookAt(contact);
    infrared.setEnabled(true);
    // On the face of the edge that the infrared camera sees.
    tools_.stage.hotSpot->setPosition(contact + Vec3{off * 0.06F, 0.02F, 0});
}

Sequence EdgeReplay::giveTheDecision() {
    const bool upheld = edged_ == givenOut_;
    if (!upheld) outcome_.refundReview();
    clock().setTimeScale(1);
    tools_.clearTheStage();
    tools_.screens->showEdgeStrip(false);
    tools_.screens->showEdgeVerdict(std::nullopt);
    play_.field.ball->setActive(false);

    cutToMainUmpire(play_);
    Animator& umpire = play_.field.mainUmpire->animator;
    if (edged_) {
        if (givenOut_) {
            umpire.crossFade("Out2_New");
        } else {
            umpire.crossFade("DRS_SorryOut").speed = kSorryOutSpeed;
        }
        makeFieldersToCelebrate(play_);
    } else {
        umpire.crossFade(givenOut_ ? "DRS_SorryNotOut" : "NotOut");
    }
    tools_.screens->showDecision(ReviewDecision{.out = edged_, .reversed = !upheld});
    play_.rules->PlayComentary(upheld ? "DRS Umpire Call" : "DRS Umpire Not Call");
    play_.rules->PlayGameSound("Cheer");
    co_await seconds(upheld ? kVerdictUpheldSeconds : kVerdictReversedSeconds);
    outcome_.book(edged_ ? strikerOut(WicketType::CaughtBehind)
                         : BallResult{.batsmanOut = GameController::match.StrikerIndex});
}

}  // namespace cricket::sim
