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

// The bat and ball are swept to and fro across the moment of contact, on real time.
constexpr float kEdgeLeadMetres = 1.2F;
constexpr float kEdgeClipSpan = 0.05F;  ///< Seconds of the stroke's clip in one sweep.
constexpr float kSweepSeconds = 1.4F;
constexpr int kSweeps = 6;  ///< The verdict comes on the last.
constexpr float kAtTheBatLow = 0.55F;
constexpr float kAtTheBatHigh = 0.65F;
constexpr float kContactAlongTheSweep = 0.6F;
constexpr float kClearOfTheBat = 0.13F;
constexpr float kDeflection = 0.1F;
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
    const ClipState& stroke = play_.field.batsman->animator.state(clipOf(play_.facts.stroke->shot));
    const float secondsToContact = (contactZ - at.z) / std::max(play_.ball.flight.horizontalSpeed, 1.F);
    play_.ball.pauseTheBall = true;
    tasks_.start(playTheEdge(at + along(play_.ball.flight.ballAngle) * (contactZ - at.z),
                             stroke.time + secondsToContact * stroke.speed));
}

Sequence EdgeReplay::playTheEdge(Vec3 contact, float clipAtContact) {
    const bool edged = play_.record.edgeAppeal.value_or(EdgeAppeal{}).isEdged;
    const float off = offSideSign(play_.matchup.currentBatsmanHand);
    const Vec3 travel = along(play_.ball.flight.ballAngle);
    // Clear of the bat, the ball passes on the off side of it; an edge brushes it and is turned wider.
    const Vec3 miss{edged ? 0 : off * kClearOfTheBat, 0, 0};
    const Vec3 from = contact + miss - travel * kEdgeLeadMetres;
    const Vec3 atTheBat = contact + miss;
    const Vec3 to = atTheBat + travel * 0.9F + Vec3{edged ? off * kDeflection : 0, 0, 0};
    ClipState& stroke = play_.field.batsman->animator.state(clipOf(play_.facts.stroke->shot));
    SceneObject& ball = *play_.field.ball;

    clock().setTimeScale(0);
    // The ball is moved by hand now, and its streak would only smear the picture.
    play_.field.ballTrail->setEnabled(false);
    placeCameras(contact);
    tools_.screens->showEdgeStrip(true);
    const auto show = [&](float u) {
        stroke.time = clipAtContact + (u - kContactAlongTheSweep) * kEdgeClipSpan;
        const float beforeTheBat = std::min(u / kContactAlongTheSweep, 1.F);
        const float afterTheBat = std::max((u - kContactAlongTheSweep) / (1 - kContactAlongTheSweep), 0.F);
        ball.setPosition(u <= kContactAlongTheSweep ? glm::mix(from, atTheBat, beforeTheBat)
                                                    : glm::mix(atTheBat, to, afterTheBat));
        const bool atTheBatNow = u >= kAtTheBatLow && u <= kAtTheBatHigh;
        tools_.screens->listenToTheStump(edged && atTheBatNow ? 1.F : 0.F);
        tools_.stage.hotSpot->setActive(edged && u >= kContactAlongTheSweep);
    };

    float u = 0;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        const bool forward = sweep % 2 == 0;
        for (float elapsed = 0; elapsed < kSweepSeconds; elapsed += clock().unscaledDelta()) {
            const float progress = elapsed / kSweepSeconds;
            const float next = forward ? progress : 1 - progress;
            if (sweep == kSweeps - 1 && sweepsThrough(u, next, kAtTheBatLow, kAtTheBatHigh)) {
                u = forward ? kAtTheBatLow : kAtTheBatHigh;
                sweep = kSweeps;
                break;
            }
            u = next;
            show(u);
            co_await nextFrame();
        }
    }
    // Frozen on the moment, with the verdict over it.
    show(kContactAlongTheSweep);
    tools_.screens->listenToTheStump(edged ? 1.F : 0.F);
    tools_.screens->showEdgeVerdict(edged);
    co_await realSeconds(kFreezeSeconds);
    co_await giveTheDecision();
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
    const bool edged = play_.record.edgeAppeal.value_or(EdgeAppeal{}).isEdged;
    const bool upheld = edged == givenOut_;
    if (!upheld) outcome_.refundReview();
    clock().setTimeScale(1);
    tools_.clearTheStage();
    tools_.screens->showEdgeStrip(false);
    tools_.screens->showEdgeVerdict(std::nullopt);
    play_.field.ball->setActive(false);

    cutToMainUmpire(play_);
    std::string_view clip;
    if (edged) {
        clip = givenOut_ ? "Out2_New" : "DRS_SorryOut";
        makeFieldersToCelebrate(play_);
    } else {
        clip = givenOut_ ? "DRS_SorryNotOut" : "NotOut";
    }
    play_.field.mainUmpire->animator.crossFade(clip);
    tools_.screens->showDecision(ReviewDecision{.out = edged, .reversed = !upheld});
    play_.rules->PlayComentary(upheld ? "DRS Umpire Call" : "DRS Umpire Not Call");
    play_.rules->PlayGameSound("Cheer");
    co_await seconds(upheld ? kVerdictUpheldSeconds : kVerdictReversedSeconds);
    outcome_.book(edged ? strikerOut(WicketType::CaughtBehind)
                        : BallResult{.batsmanOut = GameController::match.StrikerIndex});
}

}  // namespace cricket::sim
