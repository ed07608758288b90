/*
 * Switches the picture between the field's cameras and sets the scene for umpire close-ups. A
 * plain `cutTo` turns one camera on and the rest off. The longer overload does that first and then
 * places the camera, and both umpire shots go through it after moving or hiding people who matter
 * to the picture.
 */
#include "match/simulation/staging/Cuts.h"

#include "engine/graphics/Camera.h"

namespace cricket::sim {

void cutTo(const Play& play, Camera& camera) {
    const FieldCameras& all = play.field.cameras;
    for (Camera* each : {all.main, all.leftSide, all.rightSide, all.umpire, all.replay, all.intro, all.ultraMotion}) {
        each->setEnabled(each == &camera);
    }
    // The preview and boundary cameras aren't in the list above, so each has to be switched off
    // separately.
    ShowPreviewCamera(play, false);
    play.cameras->CallDisableBoundaryCam();
    // A tween left running would carry the camera away from the place that the longer overload
    // gives it next.
    stopTweensOf(camera.object());
}

SceneObject& cutTo(const Play& play, Camera& camera, Vec3 position, Vec3 rotation) {
    cutTo(play, camera);
    camera.object().setPosition(position);
    camera.object().setEulerAngles(rotation);
    return camera.object();
}

void ShowPreviewCamera(const Play& play, bool status) {
    play.field.cameras.preview->setEnabled(status);
    play.screens->previewCameraSwitched(status);
}

SceneObject& cutToMainUmpire(const Play& play) {
    SceneObject& umpire = play.field.mainUmpire->object;
    umpire.setPosition(markers::mainUmpireInitPosition);
    umpire.setLocalScale(Vec3{1});
    umpire.setYaw(0);
    const Vec3 rotation{looksRandom().range(5, 10), 180, 0};
    return cutTo(play, *play.field.cameras.umpire, markers::kUmpireCloseUp, rotation);
}

SceneObject& showMainUmpireForSignal(const Play& play) {
    SceneObject& camera = cutToMainUmpire(play);
    play.screens->clearForCloseUp();
    return camera;
}

void driftToEyeLevel(Play& play, SceneObject& camera) {
    Vec3 to = camera.position();
    to.y = looksRandom().uniform(1.4F, 1.8F);
    play.tasks.play(tween::move(camera, to, 2));
}

SceneObject& cutToSquareLegUmpire(const Play& play) {
    constexpr float kClearRadius = 4;
    for (const auto& fielder : play.field.fielders) {
        // Nothing here brings these fielders back: they stay hidden until a call such as
        // `EnableFielders` shows them.
        if (groundDistance(fielder->object.position(), markers::kSquareLegUmpire) < kClearRadius) fielder->show(false);
    }
    return cutTo(play, *play.field.cameras.umpire, markers::sideUmpireCameraSpot, {0, 90, 0});
}

}  // namespace cricket::sim
