#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <glm/vec3.hpp>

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

inline constexpr float kUpperArmLength = 0.30f;
inline constexpr float kForearmLength = 0.27f;
inline constexpr float kWristToPalm = 0.07f;
inline constexpr float kThighLength = 0.44f;
inline constexpr float kShinLength = 0.43f;
inline constexpr float kAnkleHeight = 0.08f;
inline constexpr float kAnkleToToe = 0.20f;
inline constexpr float kAnkleToHeel = 0.07f;

/// Distances along the bat from its bone.
inline constexpr float kGripToHandleTop = 0.07f;
inline constexpr float kGripToBottomHand = 0.10f;
inline constexpr float kGripToShoulder = 0.23f;
inline constexpr float kGripToSweetSpot = 0.58f;
inline constexpr float kGripToBatToe = 0.80f;

struct BoneAtRest {
    std::string_view name;
    int parent;        ///< -1 for the root.
    glm::vec3 offset;  ///< From the parent's joint, in metres.
};

inline constexpr std::array<BoneAtRest, kBoneCount> kBones{{
    {"Root", -1, {0, 0, 0}},
    {"Pelvis", Root, {0, 1.00f, 0}},
    {"Spine", Pelvis, {0, 0.10f, 0}},
    {"Chest", Spine, {0, 0.18f, 0}},
    {"Neck", Chest, {0, 0.25f, 0}},
    {"Head", Neck, {0, 0.08f, 0}},
    {"LeftUpperArm", Chest, {-0.20f, 0.19f, 0}},
    {"LeftForearm", LeftUpperArm, {0, -kUpperArmLength, 0}},
    {"LeftHand", LeftForearm, {0, -kForearmLength, 0}},
    {"LeftFingers", LeftHand, {0, -0.09f, -0.01f}},
    {"LeftIndex", LeftHand, {0, -0.09f, 0.03f}},
    {"RightUpperArm", Chest, {0.20f, 0.19f, 0}},
    {"RightForearm", RightUpperArm, {0, -kUpperArmLength, 0}},
    {"RightHand", RightForearm, {0, -kForearmLength, 0}},
    {"RightFingers", RightHand, {0, -0.09f, -0.01f}},
    {"RightIndex", RightHand, {0, -0.09f, 0.03f}},
    {"LeftThigh", Pelvis, {-0.10f, -0.05f, 0}},
    {"LeftShin", LeftThigh, {0, -kThighLength, 0}},
    {"LeftFoot", LeftShin, {0, -kShinLength, 0}},
    {"RightThigh", Pelvis, {0.10f, -0.05f, 0}},
    {"RightShin", RightThigh, {0, -kThighLength, 0}},
    {"RightFoot", RightShin, {0, -kShinLength, 0}},
    {"Bat", LeftHand, {0, -kWristToPalm, 0}},
    {"Ball", RightHand, {-0.04f, -0.09f, 0}},
}};

/// Where a bone's joint lies in model space at rest.
inline glm::vec3 restPosition(Bone bone) {
    glm::vec3 position{0};
    for (int at = bone; at >= 0; at = kBones[static_cast<std::size_t>(at)].parent) {
        position += kBones[static_cast<std::size_t>(at)].offset;
    }
    return position;
}

}  // namespace cricket::human
