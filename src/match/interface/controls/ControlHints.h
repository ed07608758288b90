#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// What the user can do about the ball being played.
enum class Hint { StopSpeedMeter, StopSwing, StopSpin, Aim, TakeGuard, PlayShot, Run, TurnBack, None };

/// Watches the match and shows the one line that says what to do next.
class ControlHints : public Component {
public:
    using Lines = std::array<Widget*, static_cast<std::size_t>(Hint::None)>;

    /// `lines` are in the order of `Hint`, and hidden.
    explicit ControlHints(Lines lines) : lines_(lines) {}

private:
    void lateUpdate() override;

    Lines lines_;
    Hint shown_ = Hint::None;
};

}  // namespace cricket
