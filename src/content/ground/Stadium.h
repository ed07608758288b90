#pragma once

namespace cricket {

class Scene;

/// Everything of the ground that never moves: daylight and sky, turf, pitch and markings, rope and boards, stands,
/// pavilion and floodlights. The middle of the pitch is the origin, and the pavilion stands at the bowler's end (-z).
/// Nothing here has a collider.
void addStadium(Scene& scene);

}  // namespace cricket
