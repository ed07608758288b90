#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Math.h"

/// The one body that every player and umpire shares, 1.82 m tall.
///
/// Model space has +z ahead of the figure, +x to his right and the ground at y = 0. At rest he stands upright with
/// his arms hanging, palms in and thumbs forward, and no bone is rotated: a bone's axes are the model's.
namespace cricket::human {

/// Indices into the skeleton; a parent comes before its children.
enum Bone : int {
    Root,
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    LeftFingers,
    LeftIndex,
    RightUpperArm,
    RightForearm,
    RightHand,
    RightFingers,
    RightIndex,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Bat,   ///< At the top hand's grip. The blade runs down -y and its face looks along +z.
    Ball,  ///< The centre of a ball held in the right hand.
    kBoneCount
};

inline constexpr float kUpperArmLength = 0.30F;
inline constexpr float kForearmLength = 0.27F;
inline constexpr float kWristToPalm = 0.07F;
inline constexpr float kThighLength = 0.44F;
inline constexpr float kShinLength = 0.43F;
inline constexpr float kAnkleHeight = 0.08F;
inline constexpr float kAnkleToToe = 0.20F;
inline constexpr float kAnkleToHeel = 0.07F;

/// Distances along the bat from its bone.
inline constexpr float kGripToHandleTop = 0.07F;
inline constexpr float kGripToBottomHand = 0.10F;
inline constexpr float kGripToShoulder = 0.23F;
inline constexpr float kGripToSweetSpot = 0.58F;
inline constexpr float kGripToBatToe = 0.80F;

struct BoneAtRest {
    std::string_view name;
    int parent;   ///< -1 for the root.
    Vec3 offset;  ///< From the parent's joint, in metres.
};

inline constexpr std::array<BoneAtRest, kBoneCount> kBones{{
    {"Root", -1, {0, 0, 0}},
    {"Pelvis", Root, {0, 1.00F, 0}},
    {"Spine", Pelvis, {0, 0.10F, 0}},
    {"Chest", Spine, {0, 0.18F, 0}},
    {"Neck", Chest, {0, 0.25F, 0}},
    {"Head", Neck, {0, 0.08F, 0}},
    {"LeftUpperArm", Chest, {-0.20F, 0.19F, 0}},
    {"LeftForearm", LeftUpperArm, {0, -kUpperArmLength, 0}},
    {"LeftHand", LeftForearm, {0, -kForearmLength, 0}},
    {"LeftFingers", LeftHand, {0, -0.09F, -0.01F}},
    {"LeftIndex", LeftHand, {0, -0.09F, 0.03F}},
    {"RightUpperArm", Chest, {0.20F, 0.19F, 0}},
    {"RightForearm", RightUpperArm, {0, -kUpperArmLength, 0}},
    {"RightHand", RightForearm, {0, -kForearmLength, 0}},
    {"RightFingers", RightHand, {0, -0.09F, -0.01F}},
    {"RightIndex", RightHand, {0, -0.09F, 0.03F}},
    {"LeftThigh", Pelvis, {-0.10F, -0.05F, 0}},
    {"LeftShin", LeftThigh, {0, -kThighLength, 0}},
    {"LeftFoot", LeftShin, {0, -kShinLength, 0}},
    {"RightThigh", Pelvis, {0.10F, -0.05F, 0}},
    {"RightShin", RightThigh, {0, -kThighLength, 0}},
    {"RightFoot", RightShin, {0, -kShinLength, 0}},
    {"Bat", LeftHand, {0, -kWristToPalm, 0}},
    {"Ball", RightHand, {-0.04F, -0.09F, 0}},
}};

/// Where a bone's joint lies in model space at rest.
inline Vec3 restPosition(Bone bone) {
    Vec3 position{0};
    for (int at = bone; at >= 0; at = kBones[static_cast<std::size_t>(at)].parent) {
        position += kBones[static_cast<std::size_t>(at)].offset;
    }
    return position;
}

}  // namespace cricket::human
