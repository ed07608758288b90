#pragma once

#include "engine/animation/Animator.h"
#include "match/simulation/Play.h"

/// What everyone in the field does in the same way.
namespace cricket::sim {

/// One step's run toward a point, facing it and never overshooting it.
void stepToward(Person& person, Vec3 point, float speed);

/// Starts a clip that has to meet the ball within a few frames, and so has little time to fade in.
ClipState& snapInto(Person& person, std::string_view clip, float speed = 1);

/// Whether a clip that was started has come to a frame, or run out before it.
bool hasReached(const ClipState& clip, float frame);

/// Sends his hands to where the ball will be as it comes within arm's length.
void reachForTheBall(Person& person, const Ball& ball);

/// Everyone goes up for a wicket, except the man who has the ball.
void makeFieldersToCelebrate(const Play& play, const Person* leftOut = nullptr);

}  // namespace cricket::sim
