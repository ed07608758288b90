#pragma once

#include <array>
#include <bitset>

#include "engine/core/Math.h"

namespace cricket::motion {

enum Side : int { Left, Right };
inline constexpr std::array kSides{Left, Right};

/// The sign of model x on that side of the body.
constexpr float outward(Side side) {
    return side == Left ? -1.0F : 1.0F;
}

/// What a clip animates. Places are in model space and angles in degrees; a limb's left channel is followed by its
/// right one.
enum Channel : int {
    PelvisPlace,
    HipsTurn,                    ///< Yaw, pitch, roll.
    ChestTurn,                   ///< Yaw, pitch, roll; against the ground, not against the hips.
    HeadTurn,                    ///< Yaw, pitch, roll; against the ground.
    BatTurn,                     ///< Heading, swing, tilt, face.
    BatHold,                     ///< How firmly the left and the right hand are on the handle, 0 to 1.
    FootPlace,                   ///< The sole under the ankle, with the foot flat.
    FootTurn = FootPlace + 2,    ///< Yaw, pitch, roll.
    HandPlace = FootTurn + 2,    ///< The palm from its shoulder in the chest's frame, x outward; w is the distance.
    ElbowLift = HandPlace + 2,   ///< The elbow's swivel about the line from shoulder to hand.
    WristTurn = ElbowLift + 2,   ///< Bend, twist.
    FingerCurl = WristTurn + 2,  ///< The fingers and the index finger, 0 open to 1 closed.
    kChannelCount = FingerCurl + 2
};

constexpr int sided(Channel leftChannel, Side side) {
    return static_cast<int>(leftChannel) + static_cast<int>(side);
}

/// A value for every channel: the body at one instant.
using Posture = std::array<Vec4, kChannelCount>;

/// Where a group of poses stands on the ground.
struct Placement {
    float x = 0;
    float z = 0;
    float yaw = 0;
};

/// A pose as it is written: some channels only.
struct Sketch {
    Posture values{};
    std::bitset<kChannelCount> stated;
    /// The hand's place is in model space, to be related to its shoulder once the trunk's motion is known.
    std::array<bool, 2> handInModelSpace{};
    /// The foot is on its way between two other keys, instead of staying where it was.
    std::array<bool, 2> footInFlight{};

    void set(int channel, Vec4 value);
    void overlay(const Sketch& other);
    [[nodiscard]] Sketch mirrored() const;
    [[nodiscard]] Sketch placed(const Placement& placement) const;
};

/// Standing at ease: what a clip starts from in the channels that its first key leaves out.
Sketch standingSketch();

struct PoseKey {
    float frame = 0;
    Sketch sketch;
};

}  // namespace cricket::motion
