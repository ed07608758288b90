/*
 * Sets up the views that are not part of ordinary play: the flights of the intro, a pair of
 * stand-by cameras, and the view of an over's simulated balls with its colour legend. The intro
 * reuses a camera that the field already has, while the other two create theirs through addCamera.
 * In each case the objects are handed to a component that takes over from there.
 */
#include "content/ground/CameraFlights.h"
#include "content/ground/Props.h"
#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "engine/graphics/Camera.h"
#include "match/interface/cameras/StandbyCam.h"
#include "match/interface/intro/IntroScript.h"
#include "match/interface/trajectory/BallSimulationCameraScripts.h"
#include "match/interface/trajectory/BallSimulationManager.h"
#include "match/simulation/field/Field.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

/// Above the field's own cameras, which may still be on.
constexpr int kOverTheField = 10;
constexpr Vec3 kReleasePoint{0, 2.2F, -8.8F};

struct LegendEntry {
    BallOutcome outcome;
    std::string_view word;
};

constexpr LegendEntry kLegend[] = {
    {BallOutcome::Dot, "Dot ball"}, {BallOutcome::Run, "Runs"},      {BallOutcome::Four, "Four"},
    {BallOutcome::Six, "Six"},      {BallOutcome::Wicket, "Wicket"},
};

// The angles are local, so under a parent such as the stand-by pivot they add to the parent's own
// turn.
Camera& addCamera(SceneObject& holder, Vec3 angles, float fieldOfView) {
    holder.setLocalEulerAngles(angles);
    auto& camera = holder.add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.depth = kOverTheField;
    return camera;
}

Widget& addLegend(Widget& hud) {
    // Five entries of 134 take 670 of the legend's 720. A sixth would need 804, so the panel would
    // have to grow with it.
    constexpr int kEntries = std::size(kLegend);
    Panel& legend = panel(hud, pinned(anchor::kBottom, {0, 32}, {720, 52}), kNavyBand);
    legend.name = "trajectoryLegend";
    heading(legend, pinned(anchor::kTopLeft, {12, 42}, {200, 40}), "This over");
    for (int i = 0; i < kEntries; ++i) {
        Widget& entry = group(legend, inRow(i, kEntries, {134, 52}, 0));
        // The swatch takes its colour from trailColor, so legend and trails cannot drift apart.
        // The result is dereferenced, so an outcome may be listed in kLegend only if trailColor
        // has a colour for it.
        panel(entry, pinned(anchor::kLeft, {12, 0}, {28, 8}), round(*trailColor(kLegend[i].outcome)));
        label(entry, stretched(48, 0, 0, 0), std::string{kLegend[i].word}, display(26, kText, Align::Left));
    }
    return legend;
}

}  // namespace

void addIntro(Field& field) {
    // The field's cameras must be set up before this is called.
    Camera& camera = *field.cameras.intro;
    camera.object().add<IntroScript>(camera, addCameraFlights(camera.object()));
}

void addStandbyCamera(Scene& scene) {
    SceneObject& pivot = scene.create("StandbyCamPivot");
    // Both cameras hang from the pivot, so turning it carries them along. They have the same
    // depth, so depth does not decide between them.
    pivot.add<StandbyCam>(StandbyCam::Rig{
        .standbyCamPivot = pivot,
        .standbyCam = addCamera(pivot.addChild("StandbyCam", {-58, 13, 40}), {4, 125, 0}, 46),
        .standByCamArcadeMode = addCamera(pivot.addChild("StandbyCamArcade", {0, 6, -34}), {6, 0, 0}, 40),
    });
}

void addTrajectoryView(Scene& scene, Widget& hud) {
    SceneObject& holder = scene.create("SimulatedBalls");
    // One ball for each of the over's legal deliveries, all starting at the release point. Head
    // and tail widths are equal, so the trails do not taper.
    for (int i = 0; i < kBallsPerOver; ++i) {
        SceneObject& ball = holder.addChild("SimulatedBall", kReleasePoint);
        addBallModel(ball);
        ball.add<Trail>(Trail::Style{.headWidth = 0.05F, .tailWidth = 0.05F});
    }
    SceneObject& rig = scene.create("BallSimulationCamera");
    rig.add<BallSimulationCameraScripts>(addCamera(rig, Vec3{0}, 40));
    scene.add<BallSimulationManager>("BallSimulationManager", BallSimulationManager::Parts{holder, addLegend(hud)});
}

}  // namespace cricket::content
