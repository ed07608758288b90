#pragma once

namespace cricket {
class MatchScreens;
class Scene;
struct Field;
}  // namespace cricket

namespace cricket::content {

/// Adds every screen and control of a match, with the intro and the cameras that belong to the screens.
/// Returns what the field talks to them through; it lasts as long as the scene.
MatchScreens& addMatchInterface(Scene& scene, Field& field);

}  // namespace cricket::content
