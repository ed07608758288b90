#include "match/simulation/umpiring/ThirdUmpire.h"

#include "engine/graphics/Camera.h"
#include "match/simulation/staging/Cuts.h"

namespace cricket::sim {

namespace {

constexpr Vec3 kViewForAStumping{-25, 25, 100};
constexpr Vec3 kViewForARunOut{-25, 25, -100};
constexpr Vec3 kTowardTheScreen{0, 192, 0};
// One place is under a screen and the other a whole ground away from one.
constexpr float kLensForAStumping = 4.2F;
constexpr float kLensForARunOut = 34;
constexpr float kRevealSeconds = 0.4F;

}  // namespace

Sequence announceThirdUmpiresVerdict(Play& play) {
    const Field& field = play.field;
    const bool stumping = play.record.referredFrom == End::Keepers;
    const bool out = play.record.result.value().isWicket == 1;

    clock().setTimeScale(1);
    play.rules->GameIsNotOnStumpingReplay();
    Camera& camera = *field.cameras.intro;
    camera.object().setParent(nullptr);
    camera.fieldOfView = stumping ? kLensForAStumping : kLensForARunOut;
    cutTo(play, camera, stumping ? kViewForAStumping : kViewForARunOut, kTowardTheScreen);
    field.showOnDigitalScreen(BoardPicture::DecisionPending);
    co_await seconds(stumping ? 3.F : play.record.runOut.value().veryTight ? 4.F : 2.F);

    field.showOnDigitalScreen(out ? BoardPicture::Out : BoardPicture::NotOut);
    field.digitalScreen->setLocalScale(Vec3{0});
    play.tasks.play(tween::scale(*field.digitalScreen, field.digitalScreenScale, kRevealSeconds).ease(Ease::OutBack));
    play.rules->PlayGameSound(out ? "Cheer" : "Beaten");
    co_await seconds(stumping ? 2.F : 1.F);
}

}  // namespace cricket::sim
