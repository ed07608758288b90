/*
 * Puts the match's screens and controls into the scene and returns the component that the field
 * calls to reach them. The controls in play share one HUD canvas, kept within its safe area, while
 * the celebrations, menus and cards are given only the scene. The field must already have its
 * preview camera, whose frame is added first.
 */
#include "content/match/MatchInterface.h"

#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "engine/scene/Scene.h"
#include "match/interface/MatchHud.h"
#include "match/interface/ScreensForTheField.h"
#include "match/simulation/field/Field.h"

namespace cricket::content {

MatchScreens& addMatchInterface(Scene& scene, Field& field) {
    addInsetFrame(scene, *field.cameras.preview);
    Widget& hud = kit::safeArea(scene, kit::canvas(scene, "Hud", kit::Layer::Hud));
    scene.add<MatchHud>("MatchHud", hud);
    addTutorial(scene, hud);
    addScoreStrip(scene, hud);
    addSixDistance(scene, hud);
    addFieldMap(scene, hud);
    addBowlingControls(scene, hud);
    addBattingControls(scene, hud);
    addControlHints(scene, hud);
    addBatsmanCaptions(scene, hud);

    addCelebrations(scene);
    addResumeCountdown(scene);
    addPauseMenu(scene);
    addQuitConfirm(scene);
    addBattingCard(scene);
    addBowlingCard(scene);
    addOverSummary(scene);
    addTargetScreen(scene);

    addIntro(field);
    addStandbyCamera(scene);
    addTrajectoryView(scene, hud);
    // Added last, so it starts after the components added above.
    return scene.add<ScreensForTheField>("ScreensForTheField");
}

}  // namespace cricket::content
