/*
 * Computes a walk or run as one key after another. A Stride works out a single frame from scratch,
 * so no state passes from key to key: time becomes a count of steps, the distance covered gives
 * the speed, and the speed blends walking figures with running ones. Feet are placed relative to
 * the body, and a gait that travels then moves the whole sketch along its path.
 */
#include "content/motion/Gait.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Clip.h"

namespace cricket::motion {
namespace {

// In metres per second. Between the two, walk and run are blended: 2.45 gives half of each.
constexpr float kFastestWalk = 1.9F;
constexpr float kSlowestRun = 3.0F;
/// How far a runner's body passes over a planted foot, each side of it.
constexpr float kRunningFootTravel = 0.40F;

/// One instant of a gait. Time is counted in steps from its start.
class Stride {
public:
    Stride(const Gait& gait, float frame)
        : gait_(gait),
          travels_(gait.from != gait.to),
          step_((frame - gait.firstFrame) / (gait.lastFrame - gait.firstFrame) * gait.steps),
          stepSeconds_((gait.lastFrame - gait.firstFrame) / gait.steps / kClipFramesPerSecond),
          speed_(stepLengthAt(step_) / stepSeconds_),
          running_(glm::smoothstep(kFastestWalk, kSlowestRun, speed_)) {}

    [[nodiscard]] Sketch sketch() const {
        Sketch sketch;
        addTrunk(sketch);
        for (Side side : kSides) {
            addFoot(sketch, side);
            addArm(sketch, side);
        }
        sketch.stated &= ~gait_.leftToKeys;
        // Without travel the two ends are equal, and normalising their zero difference would give
        // no valid direction.
        if (!travels_) return sketch;

        const Vec2 way = glm::normalize(gait_.to - gait_.from);
        const Vec2 here = gait_.from + way * distanceAt(step_);
        return sketch.placed({here.x, here.y, atan2Deg(way.x, way.y)});
    }

private:
    [[nodiscard]] float distanceAt(float step) const {
        if (!travels_) return gait_.speed * stepSeconds_ * step;
        const float done = step / gait_.steps;
        // Speed changes evenly from start to end. With gather 3, half the steps cover 0.5 * (2 + 2
        // * 0.5) / 4 = 0.375 of the way. Steps before the start and beyond the end must work too,
        // since footfalls and half-step margins ask for them.
        return glm::distance(gait_.from, gait_.to) * done * (2 + (gait_.gather - 1) * done) / (1 + gait_.gather);
    }

    [[nodiscard]] float stepLengthAt(float step) const { return distanceAt(step + 0.5F) - distanceAt(step - 0.5F); }

    [[nodiscard]] float byPace(float walking, float running) const { return glm::mix(walking, running, running_); }

    /// 1 when this side's arm is farthest forward and its leg farthest back, -1 half a cycle later.
    [[nodiscard]] float swingOf(Side side) const {
        return std::sin(kPi * step_) * (side == gait_.leadingFoot ? 1.0F : -1.0F);
    }

    void addTrunk(Sketch& sketch) const {
        // A walker is highest at whole steps, when passing over the planted foot; the negative
        // running figure makes a runner lowest there.
        const float bounce = std::cos(2 * kPi * step_) * byPace(0.012F, -0.028F);
        const float sway = std::cos(kPi * step_) * outward(gait_.leadingFoot) * byPace(0.02F, 0.008F);
        const float lean = byPace(3, 5 + 1.6F * speed_) + gait_.lean;
        const float twist = swingOf(Left);
        sketch.set(PelvisPlace, {sway, byPace(0.972F, 0.945F) + bounce - gait_.crouch, 0, 0});
        sketch.set(HipsTurn, {-twist * byPace(5, 8), lean * 0.6F, 0, 0});
        sketch.set(ChestTurn, {twist * byPace(4, 13) * gait_.armSwing, lean, 0, 0});
        sketch.set(HeadTurn, {0, 2, 0, 0});
    }

    /// For how many steps before and after `footfall` that foot is on the ground.
    [[nodiscard]] float halfStanceAt(float footfall) const {
        const float length = std::max(stepLengthAt(footfall), 0.01F);
        const float running = glm::smoothstep(kFastestWalk, kSlowestRun, length / stepSeconds_);
        // Above 0.5 the stances of the two feet overlap, as in a walk; below it both feet are in
        // the air for a while. A running step of 1.25 m gives 0.40 / 1.25 = 0.32.
        return glm::mix(0.58F, std::min(0.45F, kRunningFootTravel / length), running);
    }

    void addFoot(Sketch& sketch, Side side) const {
        const float offset = side == gait_.leadingFoot ? 0 : 1;
        // The leading foot falls on even steps and the other on odd ones: at step 2.3 the leading
        // foot has last 2 and next 4, the other 1 and 3. A footfall is a moment within the stance,
        // not the first touch of the ground.
        const float last = 2 * std::floor((step_ - offset) / 2) + offset;
        const float next = last + 2;
        const float leaves = last + halfStanceAt(last);
        const float lands = next - halfStanceAt(next);
        const float flight = std::clamp((step_ - leaves) / (lands - leaves), 0.0F, 1.0F);

        // A runner's heel folds up behind him before the knee drives through.
        const float fold = byPace(0, 0.045F * speed_) * std::pow(std::sin(kPi * flight), 2.0F);
        const float ahead = glm::mix(distanceAt(last), distanceAt(next), glm::smoothstep(0.0F, 1.0F, flight)) -
                            distanceAt(step_) - byPace(0.03F, 0.09F) - fold;
        const float lift = byPace(0.06F, 0.04F + 0.05F * speed_) * gait_.kneeLift;
        // The power brings the highest point forward to about 0.37 of the flight, and max drops a
        // sine that rounding may take below zero at the end.
        const float height = lift * std::max(std::sin(kPi * std::pow(flight, 0.7F)), 0.0F);

        const float pushOff = byPace(32, 45) * glm::smoothstep(glm::mix(last, leaves, 0.3F), leaves, step_);
        const float trailing = byPace(0, 35) * glm::smoothstep(0.0F, 0.25F, flight);
        const float heelFirst = byPace(-14, -6) * (1 - glm::smoothstep(lands, glm::mix(lands, next, 0.6F), step_));
        // Positive pitch raises the heel. Both parts are zero at a footfall, where last moves on
        // by two steps, so the foot doesn't jerk there.
        const float pitch = glm::mix(pushOff + trailing, heelFirst, glm::smoothstep(0.25F, 0.95F, flight));

        const float toward = gait_.toward;
        const float track = outward(side) * (byPace(0.10F, 0.07F) + 0.12F * std::abs(sinDeg(toward)));
        sketch.set(sided(FootPlace, side), {track + ahead * sinDeg(toward), height, ahead * cosDeg(toward), 0});
        sketch.set(sided(FootTurn, side), {outward(side) * 5, pitch, 0, 0});
        sketch.footInFlight[side] = true;
    }

    void addArm(Sketch& sketch, Side side) const {
        const float swing = swingOf(side) * gait_.armSwing;
        const Vec4 hanging{0.07F, -0.60F + 0.03F * swing, 0.06F + 0.17F * swing, 0};
        const Vec4 pumping{0.02F - 0.06F * swing, -0.33F + 0.13F * swing, 0.17F + 0.22F * swing, 0};
        sketch.set(sided(HandPlace, side), glm::mix(hanging, pumping, running_));
        sketch.set(sided(ElbowLift, side), {byPace(0, -12), 0, 0, 0});
        sketch.set(sided(FingerCurl, side), Vec4{byPace(0.4F, 0.75F)});
    }

    const Gait& gait_;
    // The constructor fills these in the order declared here: speed_ needs the three before it,
    // and running_ needs speed_.
    bool travels_;
    float step_;
    float stepSeconds_;
    float speed_;
    float running_;  ///< 0 for a walk, 1 for a run.
};

}  // namespace

std::vector<PoseKey> keysOf(const Gait& gait) {
    std::vector<PoseKey> keys;
    const int frames = static_cast<int>(std::ceil(gait.lastFrame - gait.firstFrame));
    for (int index = 0; index <= frames; ++index) {
        // A span of 10.5 frames gives 12 keys, and the clamp puts the last on 10.5 rather than 11.
        const float frame = std::min(gait.firstFrame + static_cast<float>(index), gait.lastFrame);
        keys.push_back({frame, Stride(gait, frame).sketch()});
    }
    return keys;
}

}  // namespace cricket::motion
