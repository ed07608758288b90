/*
 * Bowls for the user, one small action a step, led by the delivery phase. While the match waits
 * for input, it plans the ball once, then opens up the field, then taps the speed and movement
 * meters; during the run-up it moves the marker to the planned spot. planned_ and aimed_ carry
 * this from step to step, and leaving the waiting phase clears planned_ so that the next ball gets
 * a plan of its own.
 */
#include "autoplay/player/Bowler.h"

#include <algorithm>
#include <cmath>

#include "data/GameController.h"
#include "engine/scene/SceneObject.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket::autoplay {
namespace {

// Either side of the reading at which the bowler oversteps.
constexpr float kFastestFairReading = 0.62F;
constexpr float kOversteppingReading = 0.7F;
constexpr float kReadingPerSecond = 0.8F;
constexpr int kMostStepsBetweenTaps = 60;

constexpr int kFirstOpenField = 11;

constexpr float kGoodLengthZ = 5.5F;
/// Length is this much harder to judge than line.
constexpr float kLengthScatter = 4;
constexpr Vec2 kCloseEnoughMetres{0.05F, 0.15F};
/// A finger's; the mouse moves the marker less, and takes a few more drags.
constexpr Vec2 kMetresPerPixel{0.02F, 0.06F};
constexpr float kLongestDragPixels = 150;

}  // namespace

// Drawn once, so this bowler works towards the same field layout for as long as he lives.
Bowler::Bowler(Hands& hands, Random& random, Ability ability)
    : hands_(hands),
      random_(random),
      ability_(ability),
      openField_(random.range(kFirstOpenField, kFieldLayoutCount + 1)) {}

void Bowler::update() {
    const DeliveryPhase phase = MatchController::instance()->action();
    if (phase == DeliveryPhase::AwaitingBowlingInput) {
        if (!planned_) plan();
        // A button press uses up the step, so the meters wait until the field needs no more
        // changes.
        if (!spreadTheField()) stopMeters();
        return;
    }
    planned_ = false;
    if (phase == DeliveryPhase::RunUp && !aimed_) aim();
}

void Bowler::plan() {
    planned_ = true;
    aimed_ = false;
    // The error only ever lowers the reading, so bad timing costs speed but can't cause a no-ball:
    // with timingSeconds at 0.05 and a draw of 1, 0.62 becomes 0.58. Overstepping is a separate
    // chance that replaces the reading.
    speedReading_ = kFastestFairReading - random_.uniform(0, 2) * ability_.timingSeconds * kReadingPerSecond;
    if (random_.chance(ability_.oversteps)) speedReading_ = kOversteppingReading;
    stepsToSecondTap_ = random_.range(1, kMostStepsBetweenTaps);
    spot_.x = random_.uniform(-1, 1) * ability_.aimMetres;
    // The y of spot_ is a z on the pitch. With aimMetres at 0.1 the length falls between 5.1 and
    // 5.9, while the line strays by 0.1 at most.
    spot_.y = kGoodLengthZ + random_.uniform(-1, 1) * ability_.aimMetres * kLengthScatter;
}

bool Bowler::spreadTheField() {
    const MatchProgress& match = GameController::match;
    // The buttons do nothing during the power play or a free hit.
    if (match.PowerPlay || match.freeHit.owed() || match.fielderChangeIndex >= openField_) return false;
    return BowlingControls::instance()->stage() == BowlingControls::Stage::Speed && hands_.press("nextField");
}

void Bowler::stopMeters() {
    const BowlingControls& controls = *BowlingControls::instance();
    const bool speedIsRight =
        controls.stage() == BowlingControls::Stage::Speed && controls.getArrowPos() >= speedReading_;
    // The count goes down only in the Movement stage, since the test before it stops the decrement
    // during Speed.
    const bool movementWillDo = controls.stage() == BowlingControls::Stage::Movement && --stepsToSecondTap_ <= 0;
    if (speedIsRight || movementWillDo) hands_.tapPicture();
}

void Bowler::aim() {
    const Vec3 marker = MatchController::instance()->field().bowlingSpot->position();
    const Vec2 miss = spot_ - Vec2{marker.x, marker.z};
    // Measured afresh from the marker each step, so a move that falls short is made up by the
    // next. Once true, it ends the aiming until the next plan.
    aimed_ = std::abs(miss.x) < kCloseEnoughMetres.x && std::abs(miss.y) < kCloseEnoughMetres.y;
    if (!aimed_) hands_.onKeys() ? steerMarker(miss) : dragMarker(miss);
}

void Bowler::dragMarker(Vec2 metres) {
    // A miss of 1 metre across asks for 50 pixels. The clamp limits one drag to 3 metres across or
    // 9 along, and later steps cover the rest.
    hands_.drag(glm::clamp(metres / kMetresPerPixel, -kLongestDragPixels, kLongestDragPixels));
}

void Bowler::steerMarker(Vec2 metres) {
    // One key a step, line before length. aim calls this only when an axis is still off, so if the
    // line is good it must be the length.
    if (std::abs(metres.x) >= kCloseEnoughMetres.x) return hands_.type(metres.x < 0 ? Key::Left : Key::Right);
    hands_.type(metres.y < 0 ? Key::Down : Key::Up);
}

}  // namespace cricket::autoplay
