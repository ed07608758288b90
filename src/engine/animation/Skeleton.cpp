/*
 * Holds a bone hierarchy with its rest pose, and turns poses relative to parent bones into model
 * space.
 */
#include "engine/animation/Skeleton.h"

namespace cricket {

Skeleton::Skeleton(std::vector<Bone> bones) : bones_(std::move(bones)) {
    for (const Bone& bone : bones_) rest_.push_back(bone.rest);
    toModelSpace(rest_, restInModelSpace_);
}

int Skeleton::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

void Skeleton::toModelSpace(const Pose& pose, Pose& inModelSpace) const {
    inModelSpace.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const int parent = bones_[i].parent;
        // The parent's entry must be finished already, hence parents before children. A root's
        // transform is taken as it is.
        inModelSpace[i] = parent < 0 ? pose[i] : inModelSpace[parent] * pose[i];
    }
}

}  // namespace cricket
