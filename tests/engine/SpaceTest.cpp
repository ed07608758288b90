/*
 * Checks the engine's geometry by worked examples: rotations and their angles, child transforms
 * under a mirrored parent, projection to the screen, the winding of built meshes, and raycasts.
 * The transform, camera and ray tests build a small scene in a fresh TestEngine and ask it for
 * world positions, pixels or hits. The rotation and mesh tests need no scene. Expected values are
 * worked out by hand from the numbers in each set-up, so changing a position or size means working
 * them out again.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "support/Near.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

TEST(Space, EulerAnglesFollowTheLeftHandedConvention) {
    EXPECT_TRUE(near(fromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(near(fromEuler({90, 0, 0}) * kForward, -kUp));
    // Roll, then pitch, then yaw.
    EXPECT_TRUE(near(fromEuler({90, 90, 90}) * kRight, kRight));
    // Without roll, right lies on the pitch axis and stays put, so the yaw alone swings it to the
    // back.
    EXPECT_TRUE(near(fromEuler({90, 90, 0}) * kRight, -kForward));

    // Angles must come back within 0 to 360, as 270 and not -90. At a pitch of 90, yaw and roll
    // turn about the same axis, and the answer expected is the one with no roll.
    for (const Vec3 angles : {Vec3{0, 270, 0}, Vec3{7.5, 0, 0}, Vec3{340, 192, 15}, Vec3{90, 40, 0}}) {
        EXPECT_TRUE(near(toEuler(fromEuler(angles)), angles, 0.05F));
    }
}

TEST(Space, AMirroredParentMirrorsItsChildren) {
    TestEngine game;
    SceneObject& batsman = game.scene().create("Batsman", {1, 0, 0});
    batsman.setLocalScale({-1, 1, 1});
    SceneObject& bat = batsman.addChild("Bat", {2, 0, 0});
    bat.setLocalEulerAngles({0, 90, 0});

    // The parent's flip applies to the child's offset: 1 - 2 = -1. Below, the bat's forward points
    // along the parent's x, so it is flipped too: -1 - 1 = -2.
    EXPECT_TRUE(near(bat.position(), {-1, 0, 0}));
    EXPECT_TRUE(near(bat.toWorld(kForward), {-2, 0, 0}));
    bat.lookAt({-1, 0, -5});
    EXPECT_TRUE(near(bat.forward(), -kForward));

    // Leaving the parent must keep the mirroring as well as the place. The point has a different
    // value on each axis, so a lost flip would show.
    const Vec3 tip = bat.toWorld({1, 2, 3});
    bat.setParent(nullptr);
    EXPECT_TRUE(near(bat.toWorld({1, 2, 3}), tip));
}

TEST(Space, TheFieldOfViewIsVerticalAndTheScreenGrowsUpward) {
    TestEngine game;
    auto& camera = game.scene().add<Camera>("Camera");
    camera.fieldOfView = 90;

    // At 90 degrees, half the view's height equals the depth. Ten units away, 10 units span 360
    // pixels, so x is 180 right of the centre and y is at the top edge, 720.
    EXPECT_TRUE(near(Vec3{camera.toScreen({5, 10, 10}).value(), 0}, {640 + 180, 720, 0}, 0.1F));
    EXPECT_FALSE(camera.toScreen({0, 0, -1}));
}

TEST(Space, SolidsFaceOutwardEvenWhenMirrored) {
    for (const float mirror : {1.F, -1.F}) {
        MeshBuilder builder;
        builder.placement.scale.x = mirror;
        builder.box(Vec3{0}, {1, 2, 3});
        builder.ellipsoid(Vec3{0}, Vec3{1}, 8, 5);
        builder.tube({-1, -1, 0}, {1, 1, 0}, 0.5F, 0.5F, 6);
        builder.disc(kUp, 1, 6);
        const Mesh mesh = builder.take();

        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // Each solid surrounds the origin, and the disc lies off it, so an outward face points
            // the same way as its corners. A triangle of no area gives 0 and fails too.
            const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
            const Vec3 front =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            EXPECT_GT(glm::dot(front, corner(0).position), 0) << "triangle " << i / 3;
            EXPECT_GT(glm::dot(front, corner(0).normal), 0) << "triangle " << i / 3;
        }
    }
}

TEST(Rays, HitTheNearestEnabledColliderOutsideTheMaskedLayers) {
    TestEngine game;
    auto& stumps = game.scene().create("Stumps", {0, 0, 6}).add<Collider>(BoxShape{{1, 1, 2}});
    auto& pad = game.scene().create("Pad", {0, 0, 3}).add<Collider>(SphereShape{0.5F});
    const auto hit = [](float reach, LayerMask ignored = 0) { return raycast(Vec3{0}, kForward, reach, ignored); };

    EXPECT_EQ(hit(10).value().collider, &pad);
    EXPECT_FLOAT_EQ(hit(10).value().distance, 2.5F);
    EXPECT_FALSE(hit(2));

    pad.object().setLayer(8);
    EXPECT_EQ(hit(10, layerBit(8)).value().collider, &stumps);
    pad.setEnabled(false);
    // A negative scale must still give a box of positive size: the depth grows from 2 to 4, and
    // the near face moves from 5 to 6 - 2 = 4.
    stumps.object().setLocalScale({1, 1, -2});
    EXPECT_FLOAT_EQ(hit(10).value().distance, 4);
    stumps.object().setActive(false);
    EXPECT_FALSE(hit(10));
}

TEST(Rays, MeetARingWallFromInsideUnlessTheyClearIt) {
    TestEngine game;
    game.scene().add<Collider>("Boards", RingWallShape{.radius = 89, .height = 1.5F});

    EXPECT_NEAR(raycast({88.5F, 1, 0}, kRight, 0.7F).value().distance, 0.5F, 1e-3F);
    EXPECT_FALSE(raycast({88.5F, 2, 0}, kRight, 0.7F));
    // Towards the centre, the far side of the ring is 177.5 away, well beyond the reach.
    EXPECT_FALSE(raycast({88.5F, 1, 0}, -kRight, 0.7F));
}

}  // namespace
}  // namespace cricket
