#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace cricket::sim {

/// Records the ball's place step by step, and then rocks it back and forth along that path, with the bat.
class RewindTime {
public:
    explicit RewindTime(SceneObject& ball) : ball_(ball) {}

    /// Call once in each step while it should record or play.
    void step();
    /// `stroke` is turned round together with the ball at the end of each pass.
    void StartRewind(ClipState& stroke);
    /// Forgets the path and the count.
    void StopRewind();

    /// The passes played to their end. The first runs backward.
    int count() const { return count_; }

private:
    SceneObject& ball_;
    ClipState* stroke_ = nullptr;
    std::vector<Vec3> positions_;  ///< The next to be played is last.
    std::size_t remaining_ = 0;
    int count_ = 0;
};

}  // namespace cricket::sim
