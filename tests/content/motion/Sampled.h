/*
 * Lets the motion tests look a clip up by name, pose a figure at one of its frames and ask where
 * its joints, palms, feet and bat are. The pose is worked out once, in the constructor, and the
 * rest are offsets from it.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "content/motion/HumanBones.h"
#include "content/motion/HumanClips.h"

namespace cricket {

inline const Clip& clipNamed(const ClipLibrary& library, std::string_view name) {
    const Clip* clip = library.find(name);
    // Fails the test with the missing name instead of following a null pointer.
    if (!clip) throw std::runtime_error("no clip " + std::string(name));
    return *clip;
}

inline float lastFrameOf(const Clip& clip) {
    return clip.length() * kClipFramesPerSecond;
}

/// A figure at one frame of a clip, in model space.
class Sampled {
public:
    Sampled(const Clip& clip, float frame, std::optional<Vec3> target = {}) {
        // Built once and shared by every figure, since tests sample hundreds of frames.
        static const Skeleton skeleton = humanSkeleton();
        Pose local = skeleton.restPose();
        clip.sample(frameToSeconds(frame), target, local);
        skeleton.toModelSpace(local, pose_);
    }

    Vec3 joint(human::Bone bone) const { return pose_[bone].position; }
    // Offsets are in the bone's own axes, so they turn with it.
    Vec3 palm(human::Bone hand) const { return pose_[hand].apply({0, -human::kWristToPalm, 0}); }
    Vec3 toe(human::Bone foot) const { return pose_[foot].apply({0, -human::kAnkleHeight, human::kAnkleToToe}); }
    Vec3 heel(human::Bone foot) const { return pose_[foot].apply({0, -human::kAnkleHeight, -human::kAnkleToHeel}); }
    Vec3 downBat(float metres) const { return pose_[human::Bat].apply({0, -metres, 0}); }
    Vec3 sweetSpot() const { return downBat(human::kGripToSweetSpot); }
    Vec3 batToe() const { return downBat(human::kGripToBatToe); }

private:
    Pose pose_;
};

}  // namespace cricket
