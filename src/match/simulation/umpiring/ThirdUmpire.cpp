/*
 * Stages the verdict on a referred ball without deciding it: the result and the end it came from
 * must already be in the play's record. The camera cuts to the big screen, which shows a pending
 * picture, then the verdict with its sound.
 */
#include "match/simulation/umpiring/ThirdUmpire.h"

#include "engine/Device.h"
#include "engine/graphics/Camera.h"
#include "match/simulation/staging/Cuts.h"

namespace cricket::sim {

namespace {

constexpr float kRevealSeconds = 0.4F;

}  // namespace

Sequence announceThirdUmpiresVerdict(Play& play) {
    const Field& field = play.field;
    const bool stumping = play.record.referredFrom == End::Keepers;
    const bool out = play.record.result.value().isWicket == 1;

    // Back to normal speed, so that the waits below aren't stretched if a replay had slowed the
    // clock.
    clock().setTimeScale(1);
    play.rules->GameIsNotOnStumpingReplay();
    Camera& camera = *field.cameras.intro;
    camera.object().setParent(nullptr);
    const Vec2 screen = device().screenSize();
    camera.fieldOfView = markers::verdictLensFor(
        stumping ? markers::kVerdictLensForAStumping : markers::kVerdictLensForARunOut, screen.x / screen.y);
    cutTo(play, camera, stumping ? markers::kVerdictCameraForAStumping : markers::kVerdictCameraForARunOut,
          markers::kVerdictCameraAngles);
    field.showOnDigitalScreen(BoardPicture::DecisionPending);
    // A run out is held for 4 seconds if very tight and 2 if not. Its record is read only when the
    // ball isn't a stumping.
    co_await seconds(stumping ? 3.F : play.record.runOut.value().veryTight ? 4.F : 2.F);

    field.showOnDigitalScreen(out ? BoardPicture::Out : BoardPicture::NotOut);
    // Shrunk to nothing first, so that the new picture springs up to its usual size.
    field.digitalScreen->setLocalScale(Vec3{0});
    play.tasks.play(tween::scale(*field.digitalScreen, field.digitalScreenScale, kRevealSeconds).ease(Ease::OutBack));
    play.rules->PlayGameSound(out ? "Cheer" : "Beaten");
    co_await seconds(stumping ? 2.F : 1.F);
}

}  // namespace cricket::sim
