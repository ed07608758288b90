/*
 * Makes playable clips and the skeleton they move out of clip scripts. Each script becomes a clip
 * that, when sampled, takes a posture from its timeline, builds a body, bends it towards a target
 * if it has a reach, and solves the joints into bone rotations. Libraries are read once per role
 * and then shared.
 */
#include "content/motion/HumanClips.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "content/motion/Joints.h"
#include "content/motion/Timeline.h"
#include "engine/storage/Resources.h"

namespace cricket {
namespace {

using namespace motion;

Clip::Info infoOf(const ClipScript& script) {
    Clip::Info info{.name = script.name, .seconds = frameToSeconds(script.frames), .loops = script.loops};
    for (const auto& [frame, name] : script.events) info.events.push_back({frameToSeconds(frame), name});
    // Stable, so that events at the same instant keep their script order.
    std::stable_sort(info.events.begin(), info.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.seconds < b.seconds; });
    return info;
}

class KeyPoseClip final : public Clip {
public:
    // The base reads the script before the keys are moved out of it; its reach and length are
    // still intact for the constructor's body.
    explicit KeyPoseClip(ClipScript script)
        : Clip(infoOf(script)), timeline_(std::move(script.keys), script.frames, script.loops) {
        if (script.reach) reach_.emplace(*script.reach, bodyOf(timeline_.at(script.reach->meet)), script.frames);
    }

    void sample(float seconds, const std::optional<Vec3>& target, Pose& pose) const override {
        const float frame = seconds * kClipFramesPerSecond;
        const Posture posture = timeline_.at(frame);
        Body body = bodyOf(posture);
        // Bent before the joints are solved, so that knees and elbows follow. Without a target the
        // keys play as written.
        if (reach_ && target) reach_->bend(body, frame, *target);

        const Joints joints = solveJoints(body, posture);
        for (int bone = 0; bone < human::kBoneCount; ++bone) pose[bone].rotation = joints.turns[bone];
        // Positions are written for these four bones alone; the others keep what the caller's pose
        // already holds.
        pose[human::Pelvis].position = body.pelvis;
        pose[human::LeftUpperArm].position = body.shoulderOffset(Left);
        pose[human::RightUpperArm].position = body.shoulderOffset(Right);
        pose[human::Bat].position = joints.batOffset;
    }

private:
    Timeline timeline_;
    std::optional<Reach> reach_;
};

}  // namespace

Skeleton humanSkeleton() {
    // The order of kBones is kept, so that human::Bone values index the skeleton as well.
    std::vector<Bone> bones;
    bones.reserve(human::kBones.size());
    for (const auto& [name, parent, offset] : human::kBones) {
        bones.push_back({std::string(name), parent, Transform{.position = offset}});
    }
    return Skeleton(std::move(bones));
}

std::shared_ptr<const ClipLibrary> readHumanClips(const std::string& fileName, const ClipFiles& files) {
    auto library = std::make_shared<ClipLibrary>(humanSkeleton());
    for (ClipScript& script : readClipScripts(fileName, files)) {
        library->add(std::make_unique<KeyPoseClip>(std::move(script)));
    }
    return library;
}

std::shared_ptr<const ClipLibrary> humanClips(const std::string& role) {
    // The shipped files never change and a library is immutable, so nothing of one game reaches the next this way.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const ClipLibrary>> libraries;

    const std::lock_guard lock(mutex);
    // The lock is held through the reading, so two callers can't load one role twice. If reading
    // throws, the entry stays empty and the next call tries again.
    auto& library = libraries[role];
    if (!library) {
        library =
            readHumanClips(role + ".clips", [](const std::string& name) { return resources().text("clips/" + name); });
    }
    return library;
}

}  // namespace cricket
