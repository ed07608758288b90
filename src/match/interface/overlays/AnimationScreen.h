#pragma once

#include <functional>

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

class Tween;

/// Runs a celebration, banner and fireworks, and then hands the ball back to the match.
class AnimationScreen : public GenericSingleton<AnimationScreen> {
public:
    struct Widgets {
        Widget& fireworks;
        std::function<Tween()> fireworksAnimation;
    };

    explicit AnimationScreen(Widgets widgets);

    /// 0 a four, 1 a six, 2 a wicket, 3 a hat-trick.
    void StartAnimation(int type);

private:
    void StopAnimation(int type);

    Widgets widgets_;
    Task fireworks_;
};

}  // namespace cricket
