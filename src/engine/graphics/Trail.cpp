/*
 * Samples the object's position late in the step into a list of timed points.
 */
#include "engine/graphics/Trail.h"

#include "engine/scene/SceneObject.h"

namespace cricket {

void Trail::lateUpdate() {
    if (!emitting) return;
    const double now = clock().now();
    // With 0.3 seconds, at time 5.0 a point from 4.6 goes and one from 4.8 stays.
    const auto fresh =
        std::ranges::find_if(points_, [&](const Point& point) { return now - point.time <= style.seconds; });
    points_.erase(points_.begin(), fresh);

    const Vec3 here = object().position();
    if (points_.empty() || points_.back().position != here) points_.push_back({here, now});
}

}  // namespace cricket
