#pragma once

namespace cricket {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

/// Maps 0 to 0 and 1 to 1; the back eases overshoot in between.
float eased(Ease ease, float t);

}  // namespace cricket
