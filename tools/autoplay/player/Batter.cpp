#include "autoplay/player/Batter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "match/interface/controls/BattingControls.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket::autoplay {
namespace {

constexpr float kBallMetresPerSecond = 20;
/// The stroke is best played as the ball passes the middle of the pitch, and an input takes a step to land.
constexpr float kPerfectZ = -0.17F;
constexpr float kSwipePixels = 120;
/// A ball this near to middle stump is straight.
constexpr float kStraightMetres = 0.2F;
constexpr float kReachMetres = 0.8F;
/// Few enough to be over well before the bowler arrives.
constexpr int kMostSteps = 15;

// Directions on the screen, in degrees anticlockwise from the right. The bowler is at the bottom.
constexpr float kStraight = 270;
constexpr float kSectorDegrees = 45;
/// How far from straight a ball's line invites a stroke, and how far from that he will look for a gap.
constexpr float kWithTheLineDegrees = 45;
constexpr float kGapSearchDegrees = 60;
constexpr float kFinestAimDegrees = 5;

Vec2 directionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Degrees between a stroke and the fielder nearest to its line, as the map shows them.
float gapAround(float heading, const Field& field) {
    float nearest = -1;
    for (const auto& fielder : field.fielders) {
        const Vec3 offset = fielder->object.position() - field.batsman->object.position();
        nearest = std::max(nearest, glm::dot(glm::normalize(Vec2{offset.x, offset.z}), directionOf(heading)));
    }
    return glm::degrees(std::acos(std::min(nearest, 1.F)));
}

std::vector<Key> arrowsFor(Vec2 direction) {
    constexpr float kHalfASector = 0.38F;
    std::vector<Key> keys;
    if (std::abs(direction.x) > kHalfASector) keys.push_back(direction.x < 0 ? Key::Left : Key::Right);
    if (direction.y < -kHalfASector || (direction.y > kHalfASector && !keys.empty())) {
        keys.push_back(direction.y < 0 ? Key::Down : Key::Up);
    }
    return keys;
}

}  // namespace

void Batter::update() {
    const DeliveryPhase phase = MatchController::instance()->action();
    if (phase < DeliveryPhase::RunUp) {
        letGo();
        stage_ = Stage::Waiting;
    } else if (phase == DeliveryPhase::RunUp) {
        stage_ == Stage::Waiting ? takeGuard() : stepIntoLine();
    } else if (phase == DeliveryPhase::BallInFlight && stage_ != Stage::Played) {
        stage_ == Stage::Backlift ? playWhenDue() : liftBat();
    } else {
        letGo();
        runIfSafe();
    }
}

void Batter::takeGuard() {
    stage_ = Stage::Ready;
    stepsLeft_ = random_.chance(ability_.readsTheLine) ? kMostSteps : 0;
    lofts_ = random_.chance(ability_.lofts);
    if (!hands_.onKeys() && lofts_ != BattingControls::instance()->lofted()) hands_.press(lofts_ ? "loft" : "grounded");
}

void Batter::stepIntoLine() {
    const Field& field = MatchController::instance()->field();
    const float gap = field.bowlingSpot->position().x - field.batsman->object.position().x;
    if (stepsLeft_ == 0 || std::abs(gap) < kReachMetres) return;
    --stepsLeft_;
    if (hands_.onKeys()) return hands_.type(gap < 0 ? Key::Left : Key::Right);
    hands_.drag({gap < 0 ? -kSwipePixels : kSwipePixels, 0});
}

float Batter::chooseHeading() {
    if (!random_.chance(ability_.readsTheLine)) return random_.uniform(0, 360);
    const Field& field = MatchController::instance()->field();
    const float line = field.bowlingSpot->position().x;
    const float invited = kStraight + (std::abs(line) < kStraightMetres ? 0 : std::copysign(kWithTheLineDegrees, line));
    const float aimStep = hands_.onKeys() ? kSectorDegrees : kFinestAimDegrees;

    float best = invited;
    for (float turn = aimStep; turn <= kGapSearchDegrees; turn += aimStep) {
        for (const float heading : {invited - turn, invited + turn}) {
            if (gapAround(heading, field) > gapAround(best, field)) best = heading;
        }
    }
    return best;
}

void Batter::liftBat() {
    // Now and then he shoulders arms, or is beaten for pace: which is how batsmen are bowled and stumped.
    constexpr float kBeatenMetres = 3;
    if (random_.chance(ability_.leaves)) {
        stage_ = Stage::Played;
        return;
    }
    stage_ = Stage::Backlift;
    playAtZ_ = kPerfectZ + random_.uniform(-1, 1) * ability_.timingSeconds * kBallMetresPerSecond;
    if (random_.chance(ability_.misses)) playAtZ_ += kBeatenMetres;
    const Vec2 direction = directionOf(chooseHeading());
    if (hands_.onKeys()) {
        heldKeys_ = arrowsFor(direction);
        if (lofts_) heldKeys_.push_back(Key::A);
        for (const Key key : heldKeys_) hands_.hold(key, true);
    } else {
        swipeEnd_ = Hands::restingPoint() + direction * kSwipePixels;
        hands_.pointer(PointerAction::Down, Hands::restingPoint());
        hands_.pointer(PointerAction::Move, swipeEnd_);
    }
}

void Batter::playWhenDue() {
    if (MatchController::instance()->ballPosition().z < playAtZ_) return;
    stage_ = Stage::Played;
    hands_.onKeys() ? hands_.type(Key::S) : hands_.pointer(PointerAction::Up, swipeEnd_);
}

void Batter::letGo() {
    for (const Key key : heldKeys_) hands_.hold(key, false);
    heldKeys_.clear();
}

void Batter::runIfSafe() {
    const Vec3 ball = MatchController::instance()->ballPosition();
    const float distance = std::hypot(ball.x, ball.z);
    const bool comingBack = distance <= lastBallDistance_;
    lastBallDistance_ = distance;
    if (!BattingControls::instance()->offersRun() || comingBack || distance < ability_.safeRunMetres) return;
    hands_.onKeys() ? hands_.type(Key::D) : void(hands_.press("run"));
}

}  // namespace cricket::autoplay
