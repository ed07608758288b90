/*
 * Builds one curve per channel from the key poses and reads them all back for a frame. The
 * constructor's order matters: keys are sorted and merged, trunk and feet are traced and smoothed,
 * and only then can the hands be related to the shoulders that those curves give. Feet get extra
 * keys so that they stand still between steps and rise during them.
 */
#include "content/motion/Timeline.h"

#include <algorithm>

#include "content/motion/Body.h"

namespace cricket::motion {
namespace {

constexpr float kGroundedHeight = 0.02F;
constexpr float kShortestStep = 0.08F;
constexpr float kStepLiftPerMetre = 0.2F;
constexpr float kHighestStepLift = 0.11F;

std::vector<PoseKey> oneKeyPerFrame(std::vector<PoseKey> keys) {
    // The sort must be stable: among equal frames the later key has to stay later for its channels
    // to win.
    std::stable_sort(keys.begin(), keys.end(), [](const PoseKey& a, const PoseKey& b) { return a.frame < b.frame; });
    std::vector<PoseKey> merged;
    for (const PoseKey& key : keys) {
        if (!merged.empty() && merged.back().frame == key.frame) {
            merged.back().sketch.overlay(key.sketch);
        } else {
            merged.push_back(key);
        }
    }
    return merged;
}

/// How far a foot must rise to get from one place to the other without sliding.
float stepLift(Vec4 from, Vec4 to) {
    const float length = glm::distance(from, to);
    if (std::max(from.y, to.y) > kGroundedHeight || length < kShortestStep) return 0;
    // A step of 0.4 m is lifted by 0.08 m; from 0.55 m on the lift stays at 0.11.
    return std::min(length * kStepLiftPerMetre, kHighestStepLift);
}

}  // namespace

Timeline::Timeline(std::vector<PoseKey> keys, float frames, bool loops) {
    keys = oneKeyPerFrame(std::move(keys));
    if (loops) {
        // The sketch of frame 0 replaces any key at the last frame, so that both ends are equal
        // and smooth() can join them.
        if (keys.back().frame == frames) keys.pop_back();
        keys.push_back({frames, keys.front().sketch});
    }

    // The hands hang from the shoulders, so they come last.
    for (int channel = 0; channel < FootPlace; ++channel) traceChannel(keys, channel);
    for (Side side : kSides) traceFoot(keys, side);
    for (int channel = 0; channel < HandPlace; ++channel) tracks_[channel].smooth(loops);
    relateHandsToShoulders(keys);
    for (int channel = HandPlace; channel < kChannelCount; ++channel) {
        traceChannel(keys, channel);
        tracks_[channel].smooth(loops);
    }
}

Posture Timeline::at(float frame) const {
    Posture posture;
    for (int channel = 0; channel < kChannelCount; ++channel) posture[channel] = tracks_[channel].at(frame);
    return posture;
}

void Timeline::traceChannel(const std::vector<PoseKey>& keys, int channel) {
    for (const PoseKey& key : keys) {
        if (key.sketch.stated[channel]) tracks_[channel].add(key.frame, key.sketch.values[channel]);
    }
}

// A key that doesn't mention the foot pins it at its last place, while one that only has it in
// flight is skipped. With grounded places at frames 0 and 20, a foot unmentioned at 10 waits until
// then and is highest at 15; one in flight at 10 moves all the way and is lifted there.
void Timeline::traceFoot(const std::vector<PoseKey>& keys, Side side) {
    const int place = sided(FootPlace, side);
    const int turn = sided(FootTurn, side);
    const Sketch* last = &keys.front().sketch;
    float lastFrame = 0;
    for (const auto& [frame, sketch] : keys) {
        if (sketch.stated[place]) {
            const Vec4 from = last->values[place];
            const Vec4 to = sketch.values[place];
            if (const float lift = sketch.footInFlight[side] ? 0 : stepLift(from, to); lift > 0) {
                tracks_[place].add((lastFrame + frame) / 2, (from + to) / 2.0F + Vec4{0, lift, 0, 0});
            }
            last = &sketch;
        } else if (sketch.footInFlight[side]) {
            continue;
        }
        if (!sketch.footInFlight[side] && last->values[place].y <= kGroundedHeight) {
            tracks_[place].addStop(frame, last->values[place]);
        } else {
            tracks_[place].add(frame, last->values[place]);
        }
        tracks_[turn].add(frame, last->values[turn]);
        lastFrame = frame;
    }
}

// The flags are not cleared, so a set of keys may pass through here only once.
void Timeline::relateHandsToShoulders(std::vector<PoseKey>& keys) const {
    for (auto& [frame, sketch] : keys) {
        for (Side side : kSides) {
            Vec4& hand = sketch.values[sided(HandPlace, side)];
            Vec3 offset{hand};
            if (sketch.handInModelSpace[side]) {
                Posture posture{};
                for (int channel = 0; channel < HandPlace; ++channel) posture[channel] = tracks_[channel].at(frame);
                offset = trunkAndFeetOf(posture).fromShoulder(side, offset);
            }
            // The distance gets a curve of its own: halfway between two 0.6 m offsets at right
            // angles, a plain blend is only 0.42 m long, while w is still 0.6.
            hand = {offset, glm::length(offset)};
        }
    }
}

}  // namespace cricket::motion
