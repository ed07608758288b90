/*
 * Freezes a camera's state into plain values, then answers from them whether a sphere is in view,
 * how large things look and whether the view covers the screen. Later initialisers read earlier
 * members, so the order of declaration matters.
 */
#include "platform/world/View.h"

#include <glm/gtc/matrix_access.hpp>

namespace cricket::platform {

View::View(const Camera& camera, Vec2 screenSize)
    : viewport{glm::round(camera.viewport.min * screenSize), glm::round(camera.viewport.max * screenSize)},
      projection(camera.projection(std::max(viewport.size().x, 1.F) / std::max(viewport.size().y, 1.F))),
      worldToClip(projection * camera.view()),
      eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      orthographic(camera.orthographicSize.has_value()),
      layers(camera.visibleLayers),
      background(camera.background),
      effect(camera.effect) {
    for (int side = 0; side < 6; ++side) {
        // Inside the clip volume x, y and z lie between -w and w, which gives two planes an axis:
        // side 3 is w - y >= 0. Dividing by the normal's length turns distances into metres, to
        // compare with a radius.
        const Vec4 plane = glm::row(worldToClip, 3) + glm::row(worldToClip, side / 2) * (side % 2 ? -1.F : 1.F);
        planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool View::sees(const Sphere& sphere) const {
    return std::ranges::all_of(planes,
                               [&](Vec4 plane) { return glm::dot(plane, Vec4(sphere.centre, 1)) > -sphere.radius; });
}

float View::heightPerMetre(Vec3 point) const {
    constexpr float kNearestMetres = 0.1F;
    const float distance = orthographic ? 1 : std::max(glm::distance(point, eye), kNearestMetres);
    // With a `projection[1][1]` of 2, a metre seen from 10 metres away takes up 0.1 of the height.
    return projection[1][1] / (2 * distance);
}

bool View::fillsScreen(Vec2 screenSize) const {
    return background && viewport.contains({0, 0}) && viewport.contains(screenSize);
}

}  // namespace cricket::platform
