#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace cricket {

/// Gives a camera's object the two flights that open an innings, framed for a field of view of 40. While one plays
/// it carries the object; at other times the object is free.
///
/// "Before_Match" sweeps over the ground and ends with the event "ZoomToStriker". "New_Innings_batsmen_Entry" meets
/// the openers at the gate, with "ShowStrikerRecord", "ShowNonStrikerRecord", "HideBatsmanRecord" after each, and
/// "IntroCompleted".
Animator& addCameraFlights(SceneObject& camera);

}  // namespace cricket
