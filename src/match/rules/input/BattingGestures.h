#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "match/rules/input/PlayPhases.h"

namespace cricket::rules {

/// Reads the user's batting from the first finger or the mouse: a drag steps the batsman across his crease during the
/// run-up, and a swipe plays the shot once the ball is on its way.
class BattingGestures {
public:
    void newBall() { *this = {}; }
    void update(BattingAction action);
    /// Ends an open swipe where the pointer is now.
    void GetShotSelected();
    /// The press under way has put a tutorial away. It may still become a swipe, but as a tap it costs no shot.
    void excusePress() { excused_ = true; }

private:
    void DetectBatsmanMove();
    void stopStepping();
    void DetectBatsmanShot();

    std::optional<Vec2> prevMousePos_;  ///< While the pointer is held.
    std::optional<Vec2> swipeStart_;
    bool stepping_ = false;
    bool shotCompleted_ = false;
    bool excused_ = false;
};

}  // namespace cricket::rules
