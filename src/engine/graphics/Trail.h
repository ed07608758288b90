#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace cricket {

/// A ribbon, facing the camera, along where its object has been. Disabling it wipes it.
class Trail : public Component {
public:
    struct Style {
        /// How long a point lasts, in game time.
        float seconds = 0.3F;
        float headWidth = 0.08F;
        float tailWidth = 0;
        Color headColor;
        Color tailColor = kWhite.withAlpha(0);
        /// When above 0, the ribbon's width on the screen is kept within these, in pixels of a view 720 high: wide
        /// enough to follow far away, and no wider than a streak where it passes close to the camera.
        float minPixels = 0;
        float maxPixels = 0;
    };
    struct Point {
        Vec3 position;
        double time;
    };

    explicit Trail(Style style) : style(style) {}

    Style style;
    /// While false the ribbon stays as it is and no longer follows the object.
    bool emitting = true;

    /// Oldest first.
    const std::vector<Point>& points() const { return points_; }
    void clear() { points_.clear(); }

private:
    void lateUpdate() override;
    void onDisable() override { clear(); }

    std::vector<Point> points_;
};

}  // namespace cricket
