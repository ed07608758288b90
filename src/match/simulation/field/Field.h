#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "match/simulation/field/FieldLayouts.h"

namespace cricket {

class Animator;
class Camera;
class Collider;
class SceneObject;
class Trail;
struct PlayerInfo;
struct TeamInfo;

/// A player or an umpire. How he is drawn is the scene's business.
class Person {
public:
    Person(SceneObject& body, Animator& clips) : object(body), animator(clips) {}
    virtual ~Person() = default;

    virtual void show(bool shown) = 0;
    /// The ball in his hand, which stands in for the real one while he holds it.
    virtual void showBall(bool shown) = 0;
    virtual void wearKitOf(const TeamInfo& team) = 0;
    virtual void wearShirtOf(const PlayerInfo& player) = 0;

    SceneObject& object;
    Animator& animator;
};

/// The parts of the striker that the ball can hit, and the points that the umpires watch. All follow his bones.
struct StrikerPoints {
    std::array<Collider*, 2> batColliders{};
    std::array<Collider*, 4> padColliders{};
    SceneObject* batSweetSpot = nullptr;
    SceneObject* batEdge = nullptr;  ///< The toe of the bat.
    SceneObject* leftLegEdge = nullptr;
    SceneObject* rightLegEdge = nullptr;
    SceneObject* leftShoeBackEdge = nullptr;
    SceneObject* rightShoeBackEdge = nullptr;
};

struct FieldCameras {
    Camera* main = nullptr;
    Camera* leftSide = nullptr;
    Camera* rightSide = nullptr;
    Camera* preview = nullptr;  ///< The corner view of the batsmen running.
    Camera* umpire = nullptr;
    Camera* replay = nullptr;
    Camera* intro = nullptr;  ///< Also films the big screen.
    Camera* ultraMotion = nullptr;
};

enum class BoardPicture { Default, DecisionPending, NotOut, Out };

/// Everything in the scene that a delivery moves. No pointer is null, and all of it lives as long as the scene.
struct Field {
    std::unique_ptr<Person> batsman;  ///< Whoever starts the ball on strike.
    std::unique_ptr<Person> runner;
    std::unique_ptr<Person> bowler;
    std::unique_ptr<Person> fielder10;  ///< The bowler's double, who fields for him after the follow-through.
    std::unique_ptr<Person> wicketKeeper;
    std::unique_ptr<Person> mainUmpire;
    std::unique_ptr<Person> squareLegUmpire;
    std::array<std::unique_ptr<Person>, kFielderCount> fielders;
    StrikerPoints striker;
    FieldLayouts layouts{};

    SceneObject* ball = nullptr;  ///< Shown by being active.
    Trail* ballTrail = nullptr;
    /// Bursts at a world point, for a big hit.
    std::function<void(const glm::vec3&)> playHitEffect;

    Animator* stump1 = nullptr;  ///< The striker's.
    Animator* stump2 = nullptr;
    Collider* stump1Collider = nullptr;

    SceneObject* bowlingSpot = nullptr;  ///< These two only show where the ball will go; each by being active.
    SceneObject* fullTossSpot = nullptr;

    SceneObject* digitalScreen = nullptr;  ///< The big screen's picture.
    glm::vec3 digitalScreenScale{1};       ///< At which it fills its frame.
    std::function<void(BoardPicture)> showOnDigitalScreen;

    FieldCameras cameras;
    SceneObject* introCameraPivot = nullptr;
};

/// Where the nine are now.
FieldLayout placesOfFielders(const Field& field);

}  // namespace cricket
