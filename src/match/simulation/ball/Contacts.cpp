#include "match/simulation/ball/Contacts.h"

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/umpiring/Judgements.h"

namespace cricket::sim {

namespace {

constexpr float kLooksFromZ = 2.5F;
constexpr float kLookAheadMetres = 1;

}  // namespace

Contact Contacts::CustomRayCastForBowlingBallMovement() {
    Ball& ball = play_.ball;
    const float z = ball.position().z;
    if (ball.status != BallStatus::Bowling || play_.facts.isDead) return Contact::None;
    if (z <= kLooksFromZ || z > markers::outOfPitchZPos) return Contact::None;

    const std::optional<Meeting> meeting = play_.replayMode ? recordedMeeting() : lookAhead();
    if (!meeting || meeting->z > z + ball.flight.horizontalSpeed * clock().delta()) return Contact::None;

    const float seconds = std::max(meeting->z - z, 0.F) / ball.flight.horizontalSpeed;
    ball.fly(seconds, [this](Flight& landed) { bounceOffThePitch(landed, play_.delivery); });
    if (!play_.replayMode) {
        play_.record.contact = meeting->with;
        play_.record.contactZ = ball.position().z;
        // Nothing that is hit, or hits the batsman, is a wide.
        play_.record.wideBall = false;
    }
    return meeting->with;
}

std::optional<Contacts::Meeting> Contacts::lookAhead() {
    const StrikerPoints& striker = play_.field.striker;
    if (!batInTheWay_) {
        const Flight& flight = play_.ball.flight;
        const std::optional<RayHit> hit = raycast(flight.position, along(flight.ballAngle), kLookAheadMetres);
        if (!hit) return std::nullopt;
        if (hit->collider == play_.field.stump1Collider) return Meeting{Contact::Stumps, hit->point.z};
        const auto& pads = striker.padColliders;
        if (std::find(pads.begin(), pads.end(), hit->collider) != pads.end())
            return Meeting{Contact::Pad, hit->point.z};
        batInTheWay_ = true;
    }
    // The bat's colliders are generous and it is still coming down, so the ball flies on until it is on the blade.
    const float bladeZ = std::min(striker.batSweetSpot->position().z, markers::kLatestBatContactZ);
    return Meeting{Contact::Bat, play_.facts.batArrivesAtZ.value_or(bladeZ)};
}

std::optional<Contacts::Meeting> Contacts::recordedMeeting() const {
    const Contact contact = play_.record.contact;
    if (contact == Contact::None) return std::nullopt;
    if (GameController::delivery.reviewReplay) {
        // Ball tracking follows the ball on through the pads, and the edge review shows one that missed the bat
        // carrying on past it.
        const bool missedTheBat = play_.record.edgeAppeal && !play_.record.edgeAppeal->isEdged;
        if (contact == Contact::Pad || (contact == Contact::Bat && missedTheBat)) return std::nullopt;
    }
    return Meeting{contact, play_.record.contactZ};
}

void Contacts::reboundOffThePads() const {
    Flight& flight = play_.ball.flight;
    if (!play_.replayMode) {
        play_.record.glanceOffThePads = static_cast<float>(playRandom().range(-20, 20));
        // Asked on a free hit too: the umpire turns it down, as he must.
        play_.record.lbwAppeal = judgePadContact(flight, play_.delivery.xAtStumps(), play_.delivery.spot.x);
    }
    play_.ball.status = BallStatus::OnPads;
    flight.ballAngle = wrapDegrees(flight.ballAngle + 180 + play_.record.glanceOffThePads);
    flight.horizontalSpeed *= 0.05F;
    flight.arc.degreesPerSecond *= 1.5F;
    flight.arc.height *= 0.5F;
    flight.swing = {};
}

void Contacts::knockTheStumpsOver() const {
    play_.ball.status = BallStatus::Bowled;
    play_.field.stump1->play(StumpAnimation(play_.matchup.currentBowlerType, play_.ball.position().x));
    play_.sound("Bowled");
    play_.sound("Cheer");
    play_.commentary("bowled");
}

}  // namespace cricket::sim
