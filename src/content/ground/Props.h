#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/Scene.h"

// The things on the field that play moves, shows or hides. None has a collider.
namespace cricket {

/// A thing to place, and its picture to show or hide.
struct Prop {
    SceneObject& object;
    MeshRenderer& renderer;
};

struct BallProp {
    SceneObject& object;
    MeshRenderer& renderer;
    /// Starts disabled.
    Trail& trail;
};

BallProp addBall(Scene& scene);
/// The same ball, for a hand to hold.
MeshRenderer& addBallModel(SceneObject& holder);

/// Three stumps and their bails at `z`; a ball knocks them away from the pitch. The clips are "idle", "fast" or "spin"
/// with "OffStump" (-x), "MidStump" or "LegStump", "allThreeStumps", "legSideStumping", "offSideStumping",
/// "fielderRunoutIn" and "fielderRunoutAway".
Animator& addStumps(Scene& scene, std::string name, float z);

/// A ring on the pitch where the ball will land. It is drawn on the ground from an object 0.06 m above it.
Prop addPitchingMarker(Scene& scene);
/// An upright ring, facing the bowler, that a full toss will pass through.
Prop addFullTossMarker(Scene& scene);

/// Sparks off the middle of the bat: call `burstAt`.
Particles& addHitEffect(Scene& scene);
/// Starts hidden. While it is shown, fireworks burst in front of whichever camera is on.
SceneObject& addFireworks(Scene& scene);

/// A gold cup 0.62 m tall, standing on its object's origin.
MeshRenderer& addTrophy(SceneObject& holder);

}  // namespace cricket
