#pragma once

#include <array>

#include "content/motion/Body.h"
#include "content/motion/HumanBones.h"

namespace cricket::motion {

struct Joints {
    std::array<Quat, human::kBoneCount> turns;  ///< Each bone against its parent.
    Vec3 batOffset;                             ///< From the left wrist, wherever the bat is held.
};

/// Bends the knees and elbows so that the limbs end where `body` has them; a limb that falls short points there.
/// The elbows' lift, the wrists and the fingers come from `posture`.
Joints solveJoints(const Body& body, const Posture& posture);

}  // namespace cricket::motion
