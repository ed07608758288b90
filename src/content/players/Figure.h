#pragma once

#include <memory>
#include <string>

#include "content/players/Role.h"
#include "match/simulation/field/Field.h"

namespace cricket {

class Scene;

/// Stands a player or an umpire at the scene's origin, facing +z, without the ball. His object and animator belong to
/// the scene and outlast the result, which must not be used once the scene is gone.
///
/// A player wears whites until he is given a kit, and takes his face from the name on his shirt.
std::unique_ptr<Person> addFigure(Scene& scene, std::string name, Role role);

}  // namespace cricket
