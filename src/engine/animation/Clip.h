#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace cricket {

inline constexpr float kClipFramesPerSecond = 25;
constexpr float frameToSeconds(float frame) {
    return frame / kClipFramesPerSecond;
}

struct ClipEvent {
    float seconds = 0;
    std::string name;
};

/// A motion of a skeleton. It moves the root bone, never the object. Immutable, so that players can share it.
class Clip {
public:
    struct Info {
        std::string name;
        float seconds = 0;
        bool loops = false;
        /// In order of time.
        std::vector<ClipEvent> events;
    };

    explicit Clip(Info info) : info_(std::move(info)) {}
    virtual ~Clip() = default;

    const std::string& name() const { return info_.name; }
    float length() const { return info_.seconds; }
    bool loops() const { return info_.loops; }
    const std::vector<ClipEvent>& events() const { return info_.events; }

    /// Writes the pose at `seconds`, from 0 to `length()`, over `pose`, which arrives as the rest pose. `reach` is a
    /// point in model space that the motion may bend toward, such as where the ball will be.
    virtual void sample(float seconds, const std::optional<Vec3>& reach, Pose& pose) const = 0;

private:
    Info info_;
};

/// A skeleton and the clips made for it.
class ClipLibrary {
public:
    using Clips = std::map<std::string, std::unique_ptr<const Clip>, std::less<>>;

    explicit ClipLibrary(Skeleton skeleton) : skeleton_(std::move(skeleton)) {}

    void add(std::unique_ptr<const Clip> clip);
    const Skeleton& skeleton() const { return skeleton_; }
    const Clips& clips() const { return clips_; }
    const Clip* find(std::string_view name) const;

private:
    Skeleton skeleton_;
    Clips clips_;
};

}  // namespace cricket
