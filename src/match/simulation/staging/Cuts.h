#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

/// Makes this the only one of the field's cameras that is on, and stops any move it was making.
void cutTo(const Play& play, Camera& camera);
/// The same, from a new place. `rotation` is pitch, yaw and roll.
SceneObject& cutTo(const Play& play, Camera& camera, Vec3 position, Vec3 rotation);

void ShowPreviewCamera(const Play& play, bool status);

/// Puts the bowler's-end umpire back behind the stumps, and films him from the front. Returns the camera.
SceneObject& cutToMainUmpire(const Play& play);
/// The same, with nothing else on the screen.
SceneObject& showMainUmpireForSignal(const Play& play);
/// Lets a close-up settle toward an umpire's eye level.
void driftToEyeLevel(Play& play, SceneObject& camera);

/// Films the square-leg umpire from the pitch's side, with nobody in the way. Returns the camera.
SceneObject& cutToSquareLegUmpire(const Play& play);

}  // namespace cricket::sim
