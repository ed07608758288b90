/*
 * Draws small scenes and checks the resulting pixels, from culling, lighting and shadows to
 * labels, trails and particles. The fixture sets up a camera five metres before the origin and a
 * sun; a test places cards, steps the game where something has to move or be posed, then draws.
 * Points in the world are turned into pixels by the same camera that draws, so most expectations
 * are given in metres. Flat, unlit colours on black without haze let a colour stand for one
 * object.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Trail.h"
#include "engine/graphics/WorldLabel.h"
#include "platform/Picture.h"

namespace cricket {
namespace {

/// A square that faces -z, toward the test's camera.
MeshSource card(Vec3 centre = Vec3{0}, float half = 0.5F, Skin skin = {}) {
    // Captures by copy, so the mesh can be built after card has returned.
    return lazyMesh([=] {
        MeshBuilder builder;
        builder.skin = skin;
        // The corners run clockwise as seen from -z. Their order decides which side is the front,
        // and the back is not drawn.
        builder.quad(centre + Vec3{-half, half, 0}, centre + Vec3{half, half, 0}, centre + Vec3{half, -half, 0},
                     centre + Vec3{-half, -half, 0});
        return builder.take();
    });
}

Material glowing(Color color) {
    return {.color = color, .shading = Shading::Unlit};
}

/// Lifts bone 1 by a metre.
struct RaisedArm : Clip {
    RaisedArm() : Clip({.name = "raise", .seconds = 1}) {}
    // Ignores the time, so any moment of the clip gives the same pose. It adds to the position,
    // which keeps the bone's own x, and needs a skeleton of at least two bones.
    void sample(float, const std::optional<Vec3>&, Pose& pose) const override { pose[1].position.y += 1; }
};

class WorldDrawing : public DrawingTest {
protected:
    // The references below are already bound when this body runs, since member initialisers come
    // first.
    WorldDrawing() {
        camera.background = kBlack;
        daylight.hazePer100Metres = 0;
    }

    MeshRenderer& place(Vec3 position, MeshSource mesh, Material material) {
        return game.scene().create("Thing", position).add<MeshRenderer>(std::move(mesh), std::move(material));
    }
    // Draws afresh on each call, so changes made between two calls show. The point must be one the
    // camera can project, as the result is dereferenced at once.
    Color seenAt(Vec3 point) { return draw().at(*camera.toScreen(point)); }

    Camera& camera = game.scene().create("Camera", {0, 0, -5}).add<Camera>();
    Daylight& daylight = game.scene().add<Lighting>("Sun").daylight;
};

TEST_F(WorldDrawing, LookingAlongZHasXToTheRightAndYUp) {
    place({2, 0, 0}, card(), glowing(kRed));
    place({0, 2, 0}, card(), glowing(kGreen));
    place({-2, 0, 0}, card(), glowing(kBlue)).object().setYaw(180);

    const Picture picture = draw();
    // Testing the least x and y means that the whole card, and not just part of it, lies right of
    // or above the centre.
    EXPECT_GT(picture.extentOf(kRed).min.x, kScreen.x / 2);
    EXPECT_GT(picture.extentOf(kGreen).min.y, kScreen.y / 2);
    EXPECT_EQ(picture.extentOf(kBlue).size(), Vec2{0}) << "a face turned away is not drawn";
}

TEST_F(WorldDrawing, AMirroredSkinnedMeshIsPosedCulledAndLitAsItsReflection) {
    auto library = std::make_shared<ClipLibrary>(Skeleton{{{"root"}, {"arm", 0, {.position = {2, 0, 0}}}}});
    library->add(std::make_unique<RaisedArm>());
    // Its normal leans toward +x, so only the unmirrored one catches a sun on that side.
    const MeshSource arm = lazyMesh([] {
        // Both bone indices are 1, so the card follows the arm alone.
        Mesh mesh = card({2, 0, 0}, 0.4F, {.bones = {1, 1}})->get();
        for (Vertex& vertex : mesh.vertices) vertex.normal = kRight;
        return mesh;
    });
    // Sky and ground are the same blue, so the light that does not come from the sun is blue
    // whichever way a normal points. Red is added only where the sun reaches, giving magenta.
    daylight = {.toSun = kRight, .sunLight = kRed, .skyLight = kBlue, .groundLight = kBlue, .hazePer100Metres = 0};
    MeshRenderer& body = place(Vec3{0}, arm, {});
    body.skinnedBy = body.object().add<Animator>(library);
    body.skinnedBy->play("raise");
    // The step lets the animator pose the arm before anything is drawn.
    game.step();

    EXPECT_THAT(seenAt({2, 1, 0}), LooksLike(rgb(0xFF00FF)));
    EXPECT_THAT(seenAt({2, 0, 0}), LooksLike(kBlack));

    // Mirroring moves the card to x = -2, turns its normal to -x and reverses the order of its
    // corners. Culling has to allow for that, or the card would vanish; being turned from the sun,
    // it shows only blue.
    body.object().setLocalScale({-1, 1, 1});
    EXPECT_THAT(seenAt({2, 1, 0}), LooksLike(kBlack));
    EXPECT_THAT(seenAt({-2, 1, 0}), LooksLike(kBlue));
    daylight.toSun = -kRight;
    EXPECT_THAT(seenAt({-2, 1, 0}), LooksLike(rgb(0xFF00FF)));
}

TEST_F(WorldDrawing, TheSkyLiesBehindEverythingAndGlassShowsWhatIsBehindIt) {
    // Nearer than the red card, yet it must end up behind it. As an ordinary card it would reach
    // only to 2 * 5 / 6, about 1.7, on the plane z = 0, so blue at x = -3 shows that it is not
    // drawn as one.
    place(Vec3{0}, card({0, 0, 1}, 2), {.color = kBlue, .shading = Shading::Sky});
    // Seen from 405 metres, its half width of 40 covers 40 * 5 / 405, about 0.5, on the plane z =
    // 0. So x = -0.2 shows red alone and x = 0.2 shows it through the glass.
    place({0, 0, 400}, card(Vec3{0}, 40), glowing(kRed));
    place({0.5F, 0, 0}, card(), {.color = kGreen.withAlpha(0.5F), .shading = Shading::Unlit, .blend = Blend::Alpha});

    EXPECT_THAT(seenAt({-3, 0, 0}), LooksLike(kBlue));
    EXPECT_THAT(seenAt({-0.2F, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(seenAt({0.2F, 0, 0}), LooksLike(mix(kRed, kGreen, 0.5F)));
}

TEST_F(WorldDrawing, CamerasDrawByDepthInTheirViewportsAndTheLastViewStays) {
    place(Vec3{0}, card(), glowing(kRed));
    // Fifty metres up, away from the red card, so its view is plain green background.
    Camera& inset = game.scene().create("Inset", {0, 50, 0}).add<Camera>();
    inset.viewport = {{0.75F, 0.5F}, {1, 1}};
    inset.background = kGreen;
    inset.depth = -1;
    EXPECT_EQ(draw().extentOf(kGreen).size(), Vec2{0});

    inset.depth = 1;
    // The lower left corner of the viewport: 0.75 * 640 = 480 and 0.5 * 360 = 180.
    EXPECT_EQ(draw().extentOf(kGreen).min, Vec2(480, 180));

    inset.setEnabled(false);
    // No enabled camera is left after this, and the fixture's camera reference must not be used
    // again.
    camera.object().destroy();
    game.step();
    EXPECT_THAT(draw().at(kScreen / 2.F), LooksLike(kRed));
}

TEST_F(WorldDrawing, SendsOnlyWhatIsInViewAtTheDetailItsSizeCallsFor) {
    const MeshSource fine = lazyMesh([] {
        MeshBuilder builder;
        builder.box(Vec3{0}, Vec3{1});
        return builder.take();
    });
    auto& thing =
        game.scene().add<MeshRenderer>("Thing", std::vector<LevelOfDetail>{{fine, 0.1F}, {card(), 0.01F}}, Material{});
    // The box has 12 triangles and the card 2. The distances from the camera are 5, 35 and 405
    // metres: near enough for the box, then for the card, then too small for either. The last
    // place is behind the camera.
    for (const auto& [z, triangles] : {std::pair{0.F, 12}, {30.F, 2}, {400.F, 0}, {-10.F, 0}}) {
        thing.object().setZ(z);
        EXPECT_EQ(view.draw().triangles, triangles) << "at z = " << z;
    }
    thing.object().setZ(0);
    camera.visibleLayers = ~layerBit(thing.object().layer());
    EXPECT_EQ(view.draw().triangles, 0);
}

TEST_F(WorldDrawing, ADistantBallKeepsItsLeastWidth) {
    // Perspective alone would leave a card 0.08 metres wide well under a pixel at 205 metres. The
    // minimum of 24 becomes 12 at half the height, and 12 * 0.7 is about 8.5.
    place({0, 0, 200}, card(Vec3{0}, 0.04F), glowing(kRed)).minPixels = 24;
    // Half the reference height, and a square's side is 0.7 of its bounds.
    EXPECT_NEAR(draw().extentOf(kRed).size().x, 8.5, 1);
}

TEST_F(WorldDrawing, AShadowIsASpotBeneathOnTheLowestLevelAndFallsAwayFromTheSunOnTheRest) {
    camera.object().setPosition({0, 6, -6});
    camera.object().lookAt(Vec3{0});
    // The sun stands as high as it is far toward -z, so a shadow lands as far toward +z as its
    // caster is high: from (3, 2, 0) to (3, 0, 2).
    daylight.toSun = {0, 1, -1};
    place(Vec3{0}, card(Vec3{0}, 10), {.receivesShadows = true}).object().setEulerAngles({90, 0, 0});
    MeshRenderer& caster = place({3, 2, 0}, card(), {});
    caster.castsShadow = true;
    caster.blobShadowRadius = 0.5F;

    for (int quality = 0; quality <= Device::kMaxQualityLevel; ++quality) {
        const Picture picture{platform::OffscreenView{640, 360, quality}.capture()};
        const auto shaded = [&](Vec3 point) {
            // The camera looks at the origin, so the middle of the picture is open ground to
            // compare with.
            return picture.at(*camera.toScreen(point)).r < 0.8F * picture.at(kScreen / 2.F).r;
        };
        EXPECT_EQ(shaded({3, 0, 0}), quality == 0) << "quality " << quality;
        EXPECT_EQ(shaded({3, 0, 2}), quality > 0) << "quality " << quality;
    }
}

TEST_F(WorldDrawing, InfraredShowsAPlayerPalerThanHisSurroundingsAndNoColour) {
    camera.effect = CameraEffect::Infrared;
    // The two cards differ only in castsShadow and position, so this flag is what makes one of
    // them count as a player.
    place({-1, 0, 0}, card(), {.color = kRed}).castsShadow = true;
    place({1, 0, 0}, card(), {.color = kRed});

    const Color player = seenAt({-1, 0, 0});
    EXPECT_NEAR(player.r, player.g, 0.05);
    EXPECT_GT(player.g, seenAt({1, 0, 0}).g + 0.15F);
}

TEST_F(WorldDrawing, ALabelReadsTheSameOnAMirroredModel) {
    auto& label = game.scene().add<WorldLabel>("Name");
    label.text = "L7";
    label.height = 1;
    label.maxWidth = 5;
    const Picture plain = draw();
    EXPECT_NEAR(plain.extentOf(kWhite).size().y, camera.toScreen({0, 1, 0})->y - kScreen.y / 2, 3);

    // The pictures must agree byte for byte, so neither the letters nor their places may be
    // mirrored.
    label.object().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(draw().bitmap.rgba == plain.bitmap.rgba);
}

TEST_F(WorldDrawing, TrailsAndParticlesShowWhereTheyAre) {
    SceneObject& ball = game.scene().create("Ball");
    ball.add<Trail>(
        Trail::Style{.seconds = 5, .headWidth = 0.5F, .tailWidth = 0.5F, .headColor = kRed, .tailColor = kRed});
    ball.add<Particles>(
            Particles::Style{.minSpeed = 0, .maxSpeed = 0, .startSize = 1, .endSize = 1, .colors = {kGreen}})
        .burstAt({0, 2, 0});
    // The trail follows the ball through these three places, while the particle has no speed and
    // stays at (0, 2, 0).
    for (const float x : {-2.F, 0.F, 2.F}) {
        ball.setX(x);
        game.step();
    }
    EXPECT_THAT(seenAt({-1, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(seenAt({3, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(seenAt({0, 2, 0}), LooksLike(kGreen));
}

TEST_F(WorldDrawing, ATrailKeepsWithinItsWidthOnTheScreen) {
    const auto trailAlong = [&](float z, Trail::Style style) {
        // Raises the far trail clear of the near one. About 3.2 metres up at 100 metres looks like
        // 0.16 at five, or 20 pixels, while the near streak reaches 12 from its middle.
        SceneObject& ball = game.scene().create("Ball", {0, z / 30, z});
        ball.add<Trail>(style);
        for (const float x : {-2.F, 0.F, 2.F}) {
            ball.setX(x);
            game.step();
        }
    };
    // A metre wide, five metres from the lens, where a metre is 125 pixels: a streak of 24 at most.
    trailAlong(0,
               {.seconds = 5, .headWidth = 1, .tailWidth = 1, .headColor = kRed, .tailColor = kRed, .maxPixels = 24});
    // A centimetre wide, a hundred metres away: still there to follow.
    trailAlong(95, {.seconds = 5,
                    .headWidth = 0.01F,
                    .tailWidth = 0.01F,
                    .headColor = kGreen,
                    .tailColor = kGreen,
                    .minPixels = 40});
    EXPECT_THAT(seenAt({-1, 0, 0}), LooksLike(kRed));
    // This is 25 pixels above the middle. The full metre would reach 62 and cover it; a streak
    // held to 24 does not.
    EXPECT_THAT(seenAt({-1, 0.2F, 0}), LooksLike(kBlack));
    EXPECT_THAT(seenAt({-1, 95.F / 30, 95}), LooksLike(kGreen));
}

}  // namespace
}  // namespace cricket
