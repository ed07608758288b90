#pragma once

namespace cricket {
class MatchCameras;
class Scene;
struct Field;
}  // namespace cricket

namespace cricket::content {

/// Adds the cameras that go after a struck ball, and teaches the field's side cameras to pan and zoom.
MatchCameras& addOutfieldCameras(Scene& scene, const Field& field);

}  // namespace cricket::content
