/*
 * Sets the scenes around the deliveries: a new innings, the intro, a batsman's exit, milestones
 * and the ceremony. Scenes that follow live play mostly begin with `stopPlay`, then cut to a
 * camera and place or animate people. The fielders' repeating clips and the ceremony's camera
 * moves belong to `tasks_`, not `play_.tasks`, so `stopPlay` doesn't end them; `letFieldersRest`
 * ends the clips.
 */
#include "match/simulation/staging/Staging.h"

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/ClipNames.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/staging/People.h"

namespace cricket::sim {

namespace {

constexpr float kIntroLens = 40;
constexpr float kWideLens = 45;

}  // namespace

void Staging::stopPlay() const {
    // Tasks go first, so that nothing from the last ball is left to change the phase or the ball
    // set below.
    play_.tasks.stopAllTasks();
    play_.action = DeliveryPhase::Idle;
    play_.ball.hide();
}

void Staging::NewInnings() {
    stopPlay();
    const Field& field = play_.field;
    field.showOnDigitalScreen(BoardPicture::Default);
    EnableFielders(field, true);
    // The side that was in the field may now be batting, so teams and names are both looked up
    // again.
    ChangePlayersJersy(field);
    UpdatePlayersJerseyNumbers(field);
    cutTo(play_, *field.cameras.main);

    for (Animator* idler : {&field.fielder10->animator, &field.wicketKeeper->animator, field.stump1, field.stump2}) {
        idler->play("idle");
    }
    // The umpires' clip is spelt with a capital, unlike the one in the loop above.
    field.mainUmpire->animator.play("Idle");
    field.squareLegUmpire->animator.play("Idle");
    field.batsman->animator.play(clips::kBatsmanIdle);
    field.runner->animator.play(clips::kRunnerIdle);
    // The idle clip depends on the kind of bowler, so `currentBowlerType` has to be set before
    // this runs.
    field.bowler->animator.play(clips::bowlerIdle(play_.matchup.currentBowlerType));
}

void Staging::initGameIntro() {
    play_.field.introCameraPivot->setLocalRotation(kNoRotation);
    play_.field.cameras.intro->fieldOfView = kIntroLens;
    cutTo(play_, *play_.field.cameras.intro);
    // `IntroCompleted` brings back only the batsman, the fielders and the runner. The others and
    // the big screen wait for a wider call, such as `EnableAllSkinRenderers`.
    EnableAllSkinRenderers(play_.field, false);
}

void Staging::StartIntroFielderAnimation() {
    keepFieldersBusy("fielderArrangingPlayers");
}

void Staging::keepFieldersBusy(std::string_view otherClip) {
    constexpr float kEverySeconds = 3;
    // Ends a loop already running, so that a new clip replaces the old one instead of competing
    // with it.
    letFieldersRest();
    // The lambda keeps only a view of the name, so `otherClip` must outlive the loop; the callers
    // here pass string literals.
    fieldersBusy_ = tasks_.repeat(0, kEverySeconds, [this, otherClip] {
        for (const auto& fielder : play_.field.fielders) {
            // The draw is made for each fielder separately, so in one round some warm up while
            // others play `otherClip`.
            fielder->animator.crossFade(looksRandom().chance(0.5F) ? looksRandom().pick(clips::kWarmUps) : otherClip);
        }
    });
}

void Staging::IntroCompleted() {
    play_.field.batsman->show(true);
    EnableFielders(play_.field, true);
    cutTo(play_, *play_.field.cameras.main);
    letFieldersRest();
}

void Staging::initBatsmanExit() {
    stopPlay();
    play_.field.cameras.intro->fieldOfView = kIntroLens;
    cutTo(play_, *play_.field.cameras.intro);
    play_.field.batsman->animator.play(clips::kBatsmanIdle);
    play_.field.runner->animator.play(clips::kRunnerIdle);
}

void Staging::batsmanCelebration(Milestone milestone) {
    const Field& field = play_.field;
    const bool rightHanded = play_.matchup.currentBatsmanHand == Hand::Right;
    const float height = play_.rules->lastCelebration() == Celebration::Wicket ? 2.5F : 1;
    // For a right-hander the camera stands at x = -9 with yaw 90 and he turns to 270, so they face
    // each other. A left-hander gets the mirrored headings from x = 12.
    const Vec3 position{rightHanded ? -9 : 12, height, field.batsman->object.position().z};
    cutTo(play_, *field.cameras.ultraMotion, position, {7, rightHanded ? 90 : -90, 0});

    field.batsman->object.setYaw(rightHanded ? 270 : 90);
    field.batsman->animator.play(milestone == Milestone::Century ? "HundredCelebration" : "FiftyCelebration");
    field.mainUmpire->animator.play("Idle");
    field.squareLegUmpire->animator.play("Idle");
    play_.action = DeliveryPhase::Celebration;
}

void Staging::RotateUltraMotionCameraBatsmanCelebration() const {
    constexpr float kDegreesPerSecond = 20;
    constexpr Vec3 kChest{0, 1.25F, 0};
    const Vec3 batsman = play_.field.batsman->object.position();
    SceneObject& camera = play_.field.cameras.ultraMotion->object();
    // One call turns the camera by one frame's share, so it has to be called each frame; a full
    // circle takes 18 seconds. Looking at him again afterwards keeps his chest in the middle.
    camera.rotateAround(batsman, kUp, kDegreesPerSecond * clock().delta());
    camera.lookAt(batsman + kChest);
}

void Staging::destroyCelebrationBatsman() const {
    Camera& main = *play_.field.cameras.main;
    cutTo(play_, main, {-30, 6.8F, 0}, {10, 90, 0});
    // This lens stays on the main camera until something sets another, as `InitCamera` does.
    main.fieldOfView = kWideLens;
    play_.field.batsman->show(true);
}

void Staging::ChangeFieldersToWinningTeam(bool ismyTeamWin) const {
    const TeamInfo& winners = ismyTeamWin ? GameController::myTeam() : GameController::opponentTeam();
    for (const auto& fielder : play_.field.fielders) fielder->wearKitOf(winners);
}

void Staging::SetCeremonyFielders() {
    constexpr float kRadius = 2;
    // The ring has ten places, and the one at heading 0 is left open.
    constexpr float kDegreesApart = 360.F / (kFielderCount + 1);
    stopPlay();
    float heading = 0;
    for (const auto& fielder : play_.field.fielders) {
        // Stepping before placing leaves heading 0 open: with nine fielders the first stands at 36
        // degrees and the last at 324.
        heading += kDegreesApart;
        fielder->object.setPosition(markers::kCeremonyCentre + along(heading) * kRadius);
        fielder->object.setYaw(0);
        fielder->showBall(false);
    }
    keepFieldersBusy("celebration2");
}

void Staging::ShowCeremonyCemera() const {
    Camera& main = *play_.field.cameras.main;
    cutTo(play_, main, {-68, 2.5F, 7}, {12, 125, 0});
    main.fieldOfView = kWideLens;
    // Hiding everyone has to come first, or it would hide the fielders again. The runner returns
    // with them.
    EnableAllSkinRenderers(play_.field, false);
    EnableFielders(play_.field, true);
}

void Staging::AnimateCameraToFieldersCelebration() {
    SceneObject& camera = play_.field.cameras.main->object();
    // Move and turn both start from wherever the main camera is and last one second, so they end
    // together.
    tasks_.play(tween::move(camera, {-65, 2.5F, 2}, 1).ease(Ease::Linear));
    tasks_.play(tween::rotate(camera, {5, 180, 0}, 1).ease(Ease::Linear));
}

}  // namespace cricket::sim
