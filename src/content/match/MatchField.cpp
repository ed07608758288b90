/*
 * Builds the physical side of a match and gathers pointers to it in one `Field`, which is finally
 * moved into the controller. People come first, because the striker's colliders and marker points
 * hang from the batsman's bones; props and cameras follow. The scene owns the objects, so the
 * pointers and callbacks in the `Field` stay good after the local one is gone, but only for as
 * long as those objects exist.
 */
#include "content/match/MatchField.h"

#include <fmt/core.h>

#include "content/ground/BigScreen.h"
#include "content/ground/Props.h"
#include "content/ground/Stadium.h"
#include "content/motion/HumanBones.h"
#include "content/players/Figure.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "match/simulation/AIFieldingSetupManager.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Markers.h"

namespace cricket {

namespace {

// A ray follows the centre of the ball, so whatever it can hit is drawn a ball's radius too large.
constexpr BoxShape kStumps{.size = {0.3F, 0.775F, 0.12F}, .centre = {0, 0.3875F, 0}};
// Taller than the shin by 0.08 and set 0.03 forward of the bone. The centre is an offset from the
// bone's own origin, so a change to the skeleton's lengths may call for new offsets here.
constexpr BoxShape kPad{.size = {0.24F, human::kShinLength + 0.08F, 0.26F}, .centre = {0, -0.25F, 0.03F}};
constexpr BoxShape kThigh{.size = {0.24F, human::kThighLength, 0.24F}, .centre = {0, -0.22F, 0}};
constexpr BoxShape kBlade{.size = {0.21F, 0.62F, 0.16F}};
/// Forgives a bat that comes across the line a moment early or late.
constexpr SphereShape kAroundTheSweetSpot{0.2F};

constexpr Vec3 kDigitalScreenScale{0.2F, 9.5F, 18};

// The square-leg umpire is the only person given a position here; the others are left where
// `addFigure` puts them. Names of fielders count from 1 while the array counts from 0, so
// `fielders[0]` is "Fielder1".
void addPeople(Field& field, Scene& scene) {
    field.batsman = addFigure(scene, "Batsman", Role::Batsman);
    field.runner = addFigure(scene, "Runner", Role::Batsman);
    field.bowler = addFigure(scene, "Bowler", Role::Bowler);
    field.fielder10 = addFigure(scene, "Fielder10", Role::BowlersDouble);
    field.wicketKeeper = addFigure(scene, "WicketKeeper", Role::Keeper);
    field.mainUmpire = addFigure(scene, "MainUmpire", Role::Umpire);
    field.squareLegUmpire = addFigure(scene, "SquareLegUmpire", Role::Umpire);
    field.squareLegUmpire->object.setPosition(markers::kSquareLegUmpire);
    field.squareLegUmpire->object.turnToward(markers::stump1Crease);
    for (std::size_t index = 0; index < field.fielders.size(); ++index) {
        field.fielders[index] = addFigure(scene, fmt::format("Fielder{}", index + 1), Role::Fielder);
    }
}

// Makes a named child for each collider and measuring point and ties it to a bone, so that they
// move with the animation. The batsman must already have his animator.
StrikerPoints rigStriker(Person& batsman) {
    const auto on = [&](human::Bone bone, const char* name, Vec3 offset) {
        SceneObject& point = batsman.object.addChild(name, offset);
        point.attachToBone(batsman.animator, bone);
        return &point;
    };
    // Offsets are in the bone's own space: the bat runs down its negative y from the grip, and a
    // foot points along positive z, so the heel is behind the ankle at negative z.
    constexpr Vec3 kSweetSpot{0, -human::kGripToSweetSpot, 0};
    constexpr Vec3 kToe{0, -human::kAnkleHeight, human::kAnkleToToe};
    constexpr Vec3 kHeel{0, -human::kAnkleHeight, -human::kAnkleToHeel};
    // The bat has two colliders around the same spot, a box for the blade and the more forgiving
    // sphere; the legs have one box for each shin and thigh.
    return {
        .batColliders = {&on(human::Bat, "BatCollider", kSweetSpot)->add<Collider>(kBlade),
                         &on(human::Bat, "BatCollider2", kSweetSpot)->add<Collider>(kAroundTheSweetSpot)},
        .padColliders = {&on(human::LeftShin, "LeftLowerLeg", {})->add<Collider>(kPad),
                         &on(human::RightShin, "RightLowerLeg", {})->add<Collider>(kPad),
                         &on(human::LeftThigh, "LeftUpperLeg", {})->add<Collider>(kThigh),
                         &on(human::RightThigh, "RightUpperLeg", {})->add<Collider>(kThigh)},
        .batSweetSpot = on(human::Bat, "SweetSpot", kSweetSpot),
        .batEdge = on(human::Bat, "BatEdge", {0, -human::kGripToBatToe, 0}),
        .leftLegEdge = on(human::LeftFoot, "LeftLegEdge", kToe),
        .rightLegEdge = on(human::RightFoot, "RightLegEdge", kToe),
        .leftShoeBackEdge = on(human::LeftFoot, "LeftShoeBackEdge", kHeel),
        .rightShoeBackEdge = on(human::RightFoot, "RightShoeBackEdge", kHeel),
    };
}

void addProps(Field& field, Scene& scene) {
    const BallProp ball = addBall(scene);
    field.ball = &ball.object;
    field.ballTrail = &ball.trail;
    // The capture binds a reference to the effect itself, not to a local, so the callback can
    // outlive this function.
    field.playHitEffect = [&sparks = addHitEffect(scene)](const Vec3& point) { sparks.burstAt(point); };

    field.stump1 = &addStumps(scene, "Stump1", markers::kStumpsZ);
    field.stump2 = &addStumps(scene, "Stump2", -markers::kStumpsZ);
    // The collider has an object of its own, apart from the visible stumps, and only the first set
    // gets one here.
    field.stump1Collider = &scene.create("Stump1Collider", markers::stump1Spot).add<Collider>(kStumps);

    field.bowlingSpot = &addPitchingMarker(scene).object;
    field.fullTossSpot = &addFullTossMarker(scene).object;

    const BigScreenProp screen = addBigScreen(scene);
    field.digitalScreen = &screen.object;
    field.digitalScreenScale = kDigitalScreenScale;
    // Captures `screen` by value, since the local ends with this function. The enumerator's number
    // is the index, so the pictures must be kept in the order of `BoardPicture`.
    field.showOnDigitalScreen = [screen](BoardPicture picture) {
        screen.renderer.material.texture = screen.pictures.at(static_cast<std::size_t>(picture));
    };
}

// Cameras start switched off, so none films until something enables it.
Camera* addCamera(SceneObject& object, float fieldOfView, float nearPlane = 0.3F) {
    auto& camera = object.add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = nearPlane;
    camera.setEnabled(false);
    return &camera;
}

void addCameras(Field& field, Scene& scene) {
    field.introCameraPivot = &scene.create("IntroCameraPivot");
    field.cameras = {
        .main = addCamera(scene.create("MainCamera"), 15, 1),
        .leftSide = addCamera(scene.create("LeftSideCamera"), 50, 1),
        .rightSide = addCamera(scene.create("RightSideCamera"), 50, 1),
        .preview = addCamera(scene.create("PreviewCamera", markers::kPreviewCamera), 34, 1),
        .umpire = addCamera(scene.create("UmpireCamera"), 45),
        .replay = addCamera(scene.create("ReplayCamera"), 38),
        .intro = addCamera(field.introCameraPivot->addChild("IntroCamera"), 40),
        .ultraMotion = addCamera(scene.create("UltraMotionCamera"), 20),
    };

    // A small picture over the main one: from 0.02 to 0.27 across and 0.55 to 0.8 up, a quarter of
    // the screen each way. Depth 10 draws it over the cameras of lower depth. It looks one unit
    // above the centre of the ground.
    Camera& inset = *field.cameras.preview;
    inset.object().lookAt(markers::groundCenterPoint + kUp);
    inset.viewport = {{0.02F, 0.55F}, {0.27F, 0.8F}};
    inset.depth = 10;
}

}  // namespace

// `rigStriker` dereferences the batsman, so it must follow `addPeople`. `field` is given up in the
// last line and must not be used after it. The captain is added before the controller and so
// starts before it.
MatchController& buildMatchField(Scene& scene) {
    addStadium(scene);
    Field field;
    addPeople(field, scene);
    field.striker = rigStriker(*field.batsman);
    field.layouts = loadFieldLayouts();
    addProps(field, scene);
    addCameras(field, scene);

    scene.add<AIFieldingSetupManager>("AIFieldingSetupManager");
    return scene.add<MatchController>("MatchController", std::move(field));
}

}  // namespace cricket
