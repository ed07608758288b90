#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace cricket {

/// A lit surface gets the sun by its angle, plus a blend from `groundLight` to `skyLight` as it turns upward.
struct Daylight {
    /// From the ground toward the sun; need not be of unit length.
    Vec3 toSun{-0.45F, 0.78F, -0.44F};
    Color sunLight{0.58F, 0.53F, 0.43F};
    Color skyLight{0.52F, 0.56F, 0.64F};
    Color groundLight{0.48F, 0.48F, 0.45F};
    Color haze = rgb(0xCFE2F3);
    /// The share of haze in something 100 m away.
    float hazePer100Metres = 0.06F;
};

/// The first active one lights the world; without one the defaults do.
class Lighting : public Component {
public:
    Daylight daylight;
};

}  // namespace cricket
