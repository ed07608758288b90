#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace cricket {

/// One player's place in one clip. Both figures can be set at any moment, before or after the clip is played.
struct ClipState {
    const Clip* clip = nullptr;
    /// Seconds. Below 0 the clip waits in its first pose. It keeps growing while a clip loops, and is back at 0
    /// whenever the clip stops.
    float time = 0;
    /// Negative runs backwards. Kept from one playing to the next.
    float speed = 1;

    float length() const { return clip->length(); }
    float frame() const { return time * kClipFramesPerSecond; }
};

/// Plays clips on a skeleton, in game time. A finished clip stops and holds its last pose. Poses are worked out only
/// when a bone is read. Naming a clip that the library lacks is logged as an error and plays an empty one.
class Animator : public Component {
public:
    static constexpr float kDefaultFadeSeconds = 0.3F;

    explicit Animator(std::shared_ptr<const ClipLibrary> library);

    /// Stops every other clip and forgets the queue. A clip that is already playing carries on from where it is.
    ClipState& play(std::string_view name);
    /// The same, but always from the clip's start.
    ClipState& restart(std::string_view name);
    /// Like `play`, blending in from the present pose.
    ClipState& crossFade(std::string_view name, float seconds = kDefaultFadeSeconds);
    /// Turns the object to `yaw` at once, and blends into the clip's start from the present pose as it stood in the
    /// world, so that the figure is seen to come round.
    ClipState& turnInto(std::string_view name, float yaw, float seconds = kDefaultFadeSeconds);
    /// Fades in when the clip on top, and those queued earlier, have finished.
    void queue(std::string_view name, float fadeSeconds = kDefaultFadeSeconds);
    /// Holds the present pose.
    void stop();

    /// The reference lasts as long as the animator.
    ClipState& state(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    /// The clip last played, finished or not; null before the first.
    const ClipState* current() const { return layers_.empty() ? nullptr : layers_.back().state; }

    /// Gets the name of every event that a step passes over, in order. It may play other clips.
    std::function<void(std::string_view)> onEvent;

    /// A point in the world that clips may bend toward.
    void setReach(std::optional<Vec3> worldPoint) { reach_ = worldPoint; }

    const ClipLibrary& library() const { return *library_; }
    const Skeleton& skeleton() const { return library_->skeleton(); }
    /// Every bone in the object's space.
    const Pose& modelPose() const;
    Vec3 bonePosition(int bone) const;

    void advance(float seconds);

private:
    /// Each layer is blended over those below it, and replaces them once its weight reaches 1.
    struct Layer {
        ClipState* state;
        float weight = 1;
        float fadeSeconds = 0;
        /// Set once the clip has stopped: the moment whose pose it holds.
        std::optional<float> heldAt;
        /// When not empty, shown in place of the clip.
        Pose snapshot;
        bool fresh = true;
        mutable float sampledAt = 0;

        float poseTime() const;
        void hold();
    };
    struct Queued {
        ClipState* state;
        float fadeSeconds;
    };

    ClipState& begin(ClipState& state, float fadeSeconds);
    void advanceLayer(Layer& layer, float seconds, std::vector<const ClipEvent*>& passed);
    void dropCoveredLayers();
    void sample(const std::optional<Vec3>& reach) const;

    std::shared_ptr<const ClipLibrary> library_;
    std::map<std::string, ClipState, std::less<>> states_;
    std::vector<Layer> layers_;
    std::vector<Queued> queue_;
    std::optional<Vec3> reach_;

    mutable bool stale_ = true;
    mutable std::optional<Vec3> sampledReach_;
    mutable Pose blended_;
    mutable Pose scratch_;
    mutable Pose modelPose_;
};

}  // namespace cricket
