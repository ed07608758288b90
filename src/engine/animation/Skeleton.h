#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

namespace cricket {

/// One transform for each bone of a skeleton, in its parent bone's space unless said otherwise.
using Pose = std::vector<Transform>;

struct Bone {
    std::string name;
    /// -1 for a root. Parents come before their children.
    int parent = -1;
    Transform rest;
};

/// Skinned meshes are modelled on the rest pose.
class Skeleton {
public:
    explicit Skeleton(std::vector<Bone> bones);

    const std::vector<Bone>& bones() const { return bones_; }
    int size() const { return static_cast<int>(bones_.size()); }
    /// -1 when there is no such bone.
    int indexOf(std::string_view name) const;

    const Pose& restPose() const { return rest_; }
    const Pose& restInModelSpace() const { return restInModelSpace_; }
    void toModelSpace(const Pose& pose, Pose& inModelSpace) const;

private:
    std::vector<Bone> bones_;
    Pose rest_;
    Pose restInModelSpace_;
};

}  // namespace cricket
