/*
 * Films two kinds of scene with one camera. The innings intro is steered by named events in the
 * camera's clips, which swap clips, show the batsmen's records and finally report to GameMode. A
 * walk instead fixes the camera to the striker's figure and is timed by UpdateIntro. introAction
 * says which scene is running, and it decides whether UpdateIntro moves the camera and whether a
 * walk may still be ended.
 */
#include "match/interface/intro/IntroScript.h"

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/time/Clock.h"
#include "match/interface/summaries/BatsmanRecord.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket {
namespace {

/// Where a batsman starts a walk.
struct Mark {
    Vec3 position;
    float yaw;
};

constexpr Mark kStrikerAtTheGate{{-2.5F, 0, -92}, 0};
constexpr Mark kNonStrikerAtTheGate{{5, 0, -100}, 0};
constexpr float kNonStrikerLagSeconds = 3;
constexpr float kNonStrikerPace = 0.85F;

// The two yaws are 180 degrees apart, so the walks in and off go opposite ways along the same
// line, z -8.
constexpr Mark kWalkIn{{-67, 0, -8}, 90};
constexpr Mark kWalkOff{{-50, 0, -8}, 270};
constexpr float kWalkSeconds = 2.5F;
constexpr float kWalkFieldOfView = 40;

// The camera on a walker: its place and angles in his frame, and its drift in metres a second.
constexpr float batsmanExitWalkingSpeed = 0.9F;
constexpr Vec3 kEntryCameraPlace{-7, 5.5F, -6};
constexpr Vec3 kEntryCameraAngles{20, 50, 0};
// This is 1.53 metres a second along his own z axis, so over a walk of 2.5 seconds the camera
// gains about 3.8 metres on him.
constexpr Vec3 kEntryDrift{0, 0, 1.7F * batsmanExitWalkingSpeed};
constexpr Vec3 kExitCameraPlace{-1, 2, 4};
// The camera stands 4 metres ahead of him and is turned half round, so it looks back at him as he
// walks.
constexpr Vec3 kExitCameraAngles{15, 180, 0};
constexpr Vec3 kExitDrift{0.5F * batsmanExitWalkingSpeed, 0, batsmanExitWalkingSpeed};

Field& field() {
    return MatchController::instance()->field();
}

void walk(Person& batsman, int playerID, Mark from, std::string_view clip, float startSeconds = 0, float speed = 1) {
    // The figure is dressed for each walk because the same one plays different batsmen.
    batsman.wearShirtOf(GameController::battingTeam().player(playerID));
    batsman.show(true);
    batsman.object.setPosition(from.position);
    batsman.object.setYaw(from.yaw);
    // Start time and speed go on the state that restart returns, so they apply to the clip now
    // beginning.
    ClipState& state = batsman.animator.restart(clip);
    state.time = startSeconds;
    state.speed = speed;
}

void showRecord(int playerID) {
    BatsmanRecord& card = *BatsmanRecord::instance();
    // The card is filled before it is shown, so the previous batsman's figures do not appear.
    card.UpdateRecord(GameController::match.BattingTeamIndex, playerID);
    card.Show(true);
}

}  // namespace

IntroScript::IntroScript(Camera& camera, Animator& flights) : introCam(camera), camAnimation(flights) {
    camAnimation.onEvent = [this](std::string_view event) { onFlightEvent(event); };
}

void IntroScript::onCreate() {
    introCam.setEnabled(false);
}

void IntroScript::StartGameIntro() {
    MatchController::instance()->initGameIntro();
    MatchController::instance()->StartIntroFielderAnimation();
    introAction = View::Flight;
    // A walk may have been cut short with the camera still attached to the batsman; the flight
    // would then play in his moving frame.
    releaseCamera();
    introCam.setEnabled(true);
    camAnimation.restart("Before_Match");
}

void IntroScript::onFlightEvent(std::string_view event) {
    // Events are matched by exact name, and one that matches none of these does nothing.
    if (event == "ZoomToStriker") ZoomToStriker();
    if (event == "ShowStrikerRecord") showRecord(GameController::match.StrikerIndex);
    if (event == "ShowNonStrikerRecord") showRecord(GameController::match.NonStrikerIndex);
    if (event == "HideBatsmanRecord") BatsmanRecord::instance()->Show(false);
    if (event == "IntroCompleted") IntroCompleted();
}

void IntroScript::ZoomToStriker() {
    const MatchProgress& match = GameController::match;
    // The fielders' intro animation, begun in StartGameIntro, ends here as the batsmen take over
    // the scene.
    MatchController::instance()->StopIntroFielderAnimation();
    walk(*field().batsman, match.StrikerIndex, kStrikerAtTheGate, "Morvesh_BatsmanIntro03");
    // The negative start time holds the non-striker back, so he sets off behind the striker.
    walk(*field().runner, match.NonStrikerIndex, kNonStrikerAtTheGate, "Morvesh_BatsmanIntro01", -kNonStrikerLagSeconds,
         kNonStrikerPace);
    // This replaces the clip whose event led here; the rest of the intro follows from the events
    // of the new one.
    camAnimation.restart("New_Innings_batsmen_Entry");
}

void IntroScript::IntroCompleted() {
    field().batsman->object.setLocalScale(Vec3{1});
    field().runner->object.setLocalScale(Vec3{1});
    GameMode::instance()->IntroCompleted();
}

void IntroScript::EndIntroCutScene() {
    camAnimation.stop();
    // With no view set, a later UpdateIntro moves nothing, and a late call to end a walk is
    // ignored.
    introAction = View::None;
    introCam.setEnabled(false);
}

void IntroScript::initBatsmanExit(int playerID) {
    MatchController::instance()->EnableFielders(false);
    MatchController::instance()->initBatsmanExit();
    walk(*field().batsman, playerID, kWalkOff, "Morvesh_BatsmanExit");
    followWalker(View::WalkingOff, kExitCameraPlace, kExitCameraAngles);
}

void IntroScript::initBatsmanEntry(int playerID) {
    // The clip starts a second in, so he is already in stride when the camera opens on him.
    constexpr float kAlreadyWalkingSeconds = 1;
    const char* clip = looksRandom().range(0, 3) < 2 ? "Morvesh_BatsmanIntro01" : "Morvesh_BatsmanIntro02";
    walk(*field().batsman, playerID, kWalkIn, clip, kAlreadyWalkingSeconds);
    followWalker(View::WalkingIn, kEntryCameraPlace, kEntryCameraAngles);
}

void IntroScript::followWalker(View view, Vec3 localPosition, Vec3 localAngles) {
    introAction = view;
    introTime = clock().now();
    SceneObject& rig = introCam.object();
    // The parent is set first, so that the place and angles below are taken in the walker's frame.
    rig.setParent(&field().batsman->object);
    rig.setLocalScale(Vec3{1});
    rig.setLocalPosition(localPosition);
    rig.setLocalEulerAngles(localAngles);
    introCam.fieldOfView = kWalkFieldOfView;
    introCam.setEnabled(true);
}

void IntroScript::releaseCamera() {
    introCam.object().setParent(nullptr);
    introCam.object().setLocalScale(Vec3{1});
}

void IntroScript::UpdateIntro() {
    // Pausing is barred at every step, flights included; BowlingControls allows it again when the
    // next ball is set up.
    GameMode::instance()->status().CanPauseGame = false;
    if (introAction != View::WalkingOff && introAction != View::WalkingIn) return;

    SceneObject& rig = introCam.object();
    const Vec3 drift = introAction == View::WalkingOff ? kExitDrift : kEntryDrift;
    // The drift is added in the walker's frame, on top of his own movement, and is scaled by the
    // step's length so that the frame rate does not matter.
    rig.setLocalPosition(rig.localPosition() + drift * clock().delta());
    if (clock().since(introTime) < kWalkSeconds) return;
    if (introAction == View::WalkingOff) {
        batsmanExitStopped();
    } else {
        batsmanEntryStopped();
    }
}

void IntroScript::batsmanExitStopped() {
    if (endWalk(View::WalkingOff)) GameMode::instance()->batsmanExitStopped();
}

void IntroScript::batsmanEntryStopped() {
    if (endWalk(View::WalkingIn)) GameMode::instance()->batsmanEntryStopped();
}

bool IntroScript::endWalk(View view) {
    if (introAction != view) return false;
    // Cleared before the callers tell GameMode, so the walk is handed back only once, and a new
    // walk begun from that call is not wiped out. The camera is detached but stays enabled.
    introAction = View::None;
    releaseCamera();
    return true;
}

}  // namespace cricket
