#pragma once

#include "data/GenericSingleton.h"
#include "match/simulation/MatchRules.h"

namespace cricket {

/// Runs a celebration, banner and fireworks, and then hands the ball back to the match.
class AnimationScreen : public GenericSingleton<AnimationScreen> {
public:
    /// The fireworks go off for as long as their object is active.
    explicit AnimationScreen(SceneObject& fireworks) : fireworks_(fireworks) {}

    /// Not for `Celebration::None`.
    void StartAnimation(Celebration type);

private:
    void StopAnimation(Celebration type);

    SceneObject& fireworks_;
};

}  // namespace cricket
