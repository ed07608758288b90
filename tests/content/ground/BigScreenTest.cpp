/*
 * Checks that at least one face of the big screen fills enough of the picture from the two places
 * the verdict is filmed from. Each place is tried on three screen shapes, with the lens adapted to
 * the shape. The face's corners are projected through the camera, and their span is compared with
 * the width of the screen.
 */
#include "content/ground/BigScreen.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "match/simulation/field/Markers.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using namespace markers;

/// A third of the picture's width is as small as the verdict may be and still be read at a glance on a phone.
constexpr float kLeastShareOfTheWidth = 0.33F;

// Starts inside out, with low above high, so that the first corner in view replaces both.
struct Frame {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    bool whollyInView = true;
};

/// The face of a screen as the camera sees it.
Frame frameOf(const Camera& camera, const SceneObject& face) {
    const Vec2 screen = device().screenSize();
    Frame frame;
    for (const float y : {-0.5F, 0.5F}) {
        for (const float z : {-0.5F, 0.5F}) {
            // The four corners of the side at x = 0.5 of a box one unit wide, in the face's own
            // space.
            const std::optional<Vec2> corner = camera.toScreen(face.toWorld({0.5F, y, z}));
            // One corner without a place on the screen, or outside it, is enough to rule the face
            // out.
            if (!corner || glm::any(glm::lessThan(*corner, Vec2{0})) || glm::any(glm::greaterThan(*corner, screen))) {
                frame.whollyInView = false;
                continue;
            }
            frame.low = glm::min(frame.low, *corner);
            frame.high = glm::max(frame.high, *corner);
        }
    }
    return frame;
}

TEST(BigScreen, TheVerdictFillsTheFrameFromBothOfItsCameraPlaces) {
    TestEngine game;
    Scene& scene = game.scene();
    addBigScreen(scene);
    game.step();

    const struct {
        Vec3 place;
        float lens;
    } kVerdictCameras[] = {{kVerdictCameraForARunOut, kVerdictLensForARunOut},
                           {kVerdictCameraForAStumping, kVerdictLensForAStumping}};
    // A phone's 20:9, the broadcast's 16:9 and a tablet's 4:3.
    for (const Vec2 screen : {Vec2{1600, 720}, Vec2{1280, 720}, Vec2{960, 720}}) {
        // Set before the cameras are tried, because frameOf reads the screen's size from the
        // device.
        game.platform.device.screen = screen;
        for (const auto& [place, lens] : kVerdictCameras) {
            auto& camera = scene.create("VerdictCamera", place).add<Camera>();
            camera.object().setEulerAngles(kVerdictCameraAngles);
            camera.fieldOfView = verdictLensFor(lens, screen.x / screen.y);

            float widest = 0;
            for (const MeshRenderer* face : scenes().findAll<MeshRenderer>()) {
                if (face->object().name() != "Face") continue;
                const Frame frame = frameOf(camera, face->object());
                // A face that is cut off doesn't count, so with none wholly in view the widest
                // stays 0 and the check fails.
                if (frame.whollyInView) widest = std::max(widest, (frame.high.x - frame.low.x) / screen.x);
            }
            // On the 1600 wide screen, the face must span more than 528 pixels.
            EXPECT_GT(widest, kLeastShareOfTheWidth) << "from " << place.z << " on " << screen.x << "x" << screen.y;
        }
    }
}

}  // namespace
}  // namespace cricket
