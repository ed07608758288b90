/*
 * Pictures umpire reviews, replays and the match's special cameras by watching matches with
 * replays turned on. The sightings are tests put together from camera names, shown widgets, label
 * texts and the umpire's animations. What can't be read off the game at the moment of the picture,
 * such as which kind of review came last, is noted before every step in a record that the tests
 * share. Further watches call free hits and force a camera type, to bring about moments that would
 * otherwise be rare or absent.
 */
#include <memory>

#include "autoplay/gallery/Chapters.h"
#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket::autoplay {
namespace {

using Test = std::function<bool()>;

// With replays on, the gallery allows a replay again before every step.
constexpr MatchOptions kWithReplays{.overs = 5, .replays = true, .player = {.input = InputKind::Mouse}};

// Matches the name of the object that carries the camera. Looked up anew on each call, so no
// pointer is kept from one match's scene to the next.
Camera* activeCamera(std::string_view name) {
    for (Camera* camera : scenes().findAll<Camera>()) {
        if (camera->object().name() == name) return camera;
    }
    return nullptr;
}

Test cameraOn(const std::string& name) {
    return [name] { return activeCamera(name) != nullptr; };
}

// Asks in the given order and stops at the first that fails, so cheap or guarding tests belong in
// front. An empty list holds.
Test all(std::vector<Test> tests) {
    return [tests = std::move(tests)] { return std::ranges::all_of(tests, [](const Test& test) { return test(); }); };
}

// Stops at the first that holds; an empty list never does.
Test any(std::vector<Test> tests) {
    return [tests = std::move(tests)] { return std::ranges::any_of(tests, [](const Test& test) { return test(); }); };
}

Test hidden(std::string widget) {
    return [shown = showing(std::move(widget))] { return !shown(); };
}

// The clip names are kept as views, so they must outlive the test. String literals, as used below,
// do.
Test umpireSignals(std::vector<std::string_view> clips) {
    return [clips = std::move(clips)] {
        Animator& umpire = MatchController::instance()->field().mainUmpire->animator;
        return std::ranges::any_of(clips, [&](std::string_view clip) { return umpire.isPlaying(clip); });
    };
}

// The field of view is compared exactly, so a lens still zooming towards the value doesn't count.
Test trackingLens(float fieldOfView) {
    return [fieldOfView] {
        const Camera* camera = activeCamera("DRSCamera");
        return camera && camera->fieldOfView == fieldOfView;
    };
}

// False when the widget isn't shown and also when it isn't a label, since the cast gives null in
// both cases.
Test reads(std::string widget, std::string text) {
    return [widget = std::move(widget), text = std::move(text)] {
        const auto* label = dynamic_cast<const Label*>(ui().findShown(widget));
        return label && label->text() == text;
    };
}

/// What the field last put on the big screen, for the third umpire's verdicts, and which review was last on.
struct Watched {
    // Goes back to Default whenever the intro camera is off, so an old verdict can't pass for a
    // new one.
    BoardPicture board = BoardPicture::Default;
    bool edgeLast = false;
    // The controller whose big screen is already being listened to. Each match brings its own,
    // which has to be hooked once.
    Handle<MatchController> hookedOn;
};

// The verdict comes when the strip or the tracking may have left the screen, so the kind of review
// is taken from the record. Holding the shared pointer keeps that record alive as long as the
// test.
Test reviewOf(const std::shared_ptr<Watched>& watched, bool edge) {
    return [=] { return MatchController::instance()->underReview() && watched->edgeLast == edge; };
}

std::vector<Sighting> sightsOfReviews(const std::shared_ptr<Watched>& watched) {
    // The impact ball is looked for in the tracking camera's own scene; without that camera there
    // is none to find and the test fails.
    const Test objectShown = [] {
        const SceneObject* impact = nullptr;
        for (Camera* camera : scenes().findAll<Camera>()) {
            if (camera->object().name() == "DRSCamera") impact = camera->object().scene().find("ImpactBall");
        }
        return impact && impact->activeSelf();
    };
    const Test tracking = all({cameraOn("DRSCamera"), showing("ballTracking")});
    const Test umpireCamera = cameraOn("UmpireCamera");
    // Leaves out the replays that belong to a review, a stumping or a run-out appeal.
    const Test actionReplay = [] {
        const DeliveryState& ball = GameController::delivery;
        return !ball.reviewReplay && !ball.stumpingAttempted && !ball.runoutThirdUmpireAppeal;
    };
    // Sightings with the same test run on the same clock and picture successive stages of one
    // sequence. The three views of the stumps share a lens of 30 and fall due after 1.6, 3.9 and
    // 6.1 seconds; if the lens changed at 5, the last would wait for another review and count from
    // 0. A request by the computer is told from the user's by the missing "Yes" button.
    return {
        {"review-lbw-request", showing("lbwReviewYes"), 0.6F},
        {"review-lbw-request-computer", all({showing("lbwReviewRequest"), hidden("lbwReviewYes")}), 3.6F},
        {"review-lbw-tracking", all({tracking, [objectShown] { return !objectShown(); }}), 1.2F},
        {"review-lbw-impact", all({tracking, objectShown}), 1},
        {"review-lbw-projection", all({tracking, objectShown}), 3.3F},
        {"review-lbw-stumps-square", trackingLens(30), 1.6F},
        {"review-lbw-stumps-behind", trackingLens(30), 3.9F},
        {"review-lbw-stumps-above", trackingLens(30), 6.1F},
        {"review-lbw-verdict",
         all({reviewOf(watched, false), umpireCamera,
              umpireSignals({"DRS_Out", "DRS_NotOut", "DRS_SorryOut", "DRS_SorryNotOut"})}),
         1.5F},
        {"review-edge-request", showing("edgeReviewYes"), 0.6F},
        {"review-edge-request-computer", all({showing("edgeReviewRequest"), hidden("edgeReviewYes")}), 3.4F},
        {"review-edge-infrared", all({showing("edgeStrip"), hidden("edgeVerdict")}), 2},
        {"review-edge-frozen-edged", reads("edgeVerdictText", "EDGE DETECTED"), 1.2F},
        {"review-edge-frozen-clear", reads("edgeVerdictText", "NO EDGE DETECTED"), 1.2F},
        {"review-edge-verdict",
         all({reviewOf(watched, true), umpireCamera,
              umpireSignals({"Out2_New", "NotOut", "DRS_SorryOut", "DRS_SorryNotOut"})}),
         0.6F},
        {"third-umpire-out", all({cameraOn("IntroCamera"), [=] { return watched->board == BoardPicture::Out; }}), 0.6F},
        {"third-umpire-not-out", all({cameraOn("IntroCamera"), [=] { return watched->board == BoardPicture::NotOut; }}),
         0.6F},
        {"action-replay-run-up", all({showing("replayLabel"), cameraOn("ReplayCamera"), actionReplay}), 1.5F},
        {"action-replay-follow", all({showing("replayLabel"), cameraOn("ReplayCamera"), actionReplay}), 7},
        {"side-camera", any({cameraOn("LeftSideCamera"), cameraOn("RightSideCamera")}), 0.6F},
        {"boundary-camera", any({cameraOn("LeftBoundaryCamera"), cameraOn("RightBoundaryCamera")}), 0.4F},
    };
}

/// Notes what a viewer of the big screen and of the review's pictures would have seen last.
void watchTheField(Watched& watched) {
    MatchController* controller = MatchController::instance();
    if (!controller) return;
    Field& field = controller->field();
    // Hooks each controller only once. Without this check every step would wrap the callback
    // again, and the chain would grow throughout the match.
    if (watched.hookedOn.get() != controller) {
        watched.hookedOn = *controller;
        // The earlier callback is kept and called after the note is made, so the big screen still
        // shows its picture. The record is held by reference and must outlive the field's
        // callback.
        field.showOnDigitalScreen = [&watched, show = field.showOnDigitalScreen](BoardPicture picture) {
            watched.board = picture;
            show(picture);
        };
    }
    // Nothing is changed while neither is shown, so the last one seen stands until the verdict.
    // Should both be up, the tracking wins.
    if (ui().findShown("edgeStrip")) watched.edgeLast = true;
    if (ui().findShown("ballTracking")) watched.edgeLast = false;
    if (!activeCamera("IntroCamera")) watched.board = BoardPicture::Default;
}

/// Calls a free hit for every ball, so that one on the pads comes up within a match or two rather than a hundred.
void callEveryBallAFreeHit() {
    MatchController* controller = MatchController::instance();
    // Called only between balls, in the idle phase, so a ball already under way keeps the status
    // it started with.
    if (controller && controller->action() == DeliveryPhase::Idle) controller->setLineFreeHit(true);
}

std::vector<Sighting> sightsOfAFreeHitOnThePads() {
    const Test onThePads = [] {
        const MatchController& controller = *MatchController::instance();
        return controller.lineFreeHit() && controller.contact() == Contact::Pad;
    };
    // Watches one particular fielder's animation, since the picture is of the appeal itself and
    // not just of the ball on the pads.
    const Test bowlerAppeals = [] {
        return MatchController::instance()->field().fielder10->animator.isPlaying("lbwAppeal");
    };
    return {
        {"free-hit-appeal", all({onThePads, cameraOn("MainCamera"), bowlerAppeals}), 0.6F},
        {"free-hit-appeal-turned-down", all({onThePads, cameraOn("UmpireCamera"), umpireSignals({"NotOut"})}), 0.8F},
    };
}

}  // namespace

void pictureReviewsAndCameras(Gallery& gallery) {
    auto watched = std::make_shared<Watched>();
    // The field is watched before each step and the sightings are tested after it. A verdict put
    // up during the step is therefore noted by the hook in time for that step's test.
    gallery.watch(kWithReplays, sightsOfReviews(watched), [watched] { watchTheField(*watched); });
    gallery.watch(kWithReplays, sightsOfAFreeHitOnThePads(), callEveryBallAFreeHit);

    gallery.watch(kWithReplays,
                  {{"camera-type-0-follow",
                    all({cameraOn("MainCamera"),
                         [] { return MatchController::instance()->action() == DeliveryPhase::AfterContact; }}),
                    2.5F},
                   {"camera-type-0-second", cameraOn("SecondFollowCamera"), 0.5F}},
                  [] { GameController::setup.cameraType = 0; });
    // The setup is shared by the whole program and outlasts these matches, so whatever is played
    // next would otherwise find camera type 0.
    GameController::setup.cameraType = 1;
}

}  // namespace cricket::autoplay
