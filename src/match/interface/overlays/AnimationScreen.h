#pragma once

#include <functional>

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"
#include "match/simulation/MatchRules.h"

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

    /// Not for `Celebration::None`.
    void StartAnimation(Celebration type);

private:
    void StopAnimation(Celebration type);

    Widgets widgets_;
    Task fireworks_;
};

}  // namespace cricket
