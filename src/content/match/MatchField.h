#pragma once

#include "match/simulation/field/FieldLayouts.h"

namespace cricket {

class MatchController;
class Scene;

/// Builds the ground with everyone and everything on it, the cameras that film it and the computer's captain. The
/// controller that comes back must still be connected to the rules and the screens.
MatchController& buildMatchField(Scene& scene);

/// The 25 fields that a captain can set. Throws when their resource is missing or damaged.
FieldLayouts loadFieldLayouts();

}  // namespace cricket
