/*
 * Sets up the cameras that follow the ball and hands them to one component that the field talks
 * to. The two side cameras already exist and only gain behaviour, while the boundary cameras and a
 * second follow camera are created here, switched off. The components keep hold of the ball and
 * the main camera, so both must be set in `field` beforehand.
 */
#include "content/match/OutfieldCameras.h"

#include "engine/scene/Scene.h"
#include "match/interface/cameras/CamerasForTheField.h"
#include "match/interface/cameras/LookAtCameras.h"
#include "match/simulation/field/Field.h"

namespace cricket::content {

namespace {

// The field's own cameras are at depth 0.
constexpr int kOverTheSideCameras = 1;
// Below the field's cameras at depth 0, so any of them that is on covers this one.
constexpr int kUnderAnyCloseUp = -1;

constexpr float kPanDamping = 8;
constexpr AutoFocus::Zoom kSideZoom{.maxDistance = 80, .startFov = 36, .dampingFactor = 5};
constexpr Vec3 kBehindTheKeeper{0, 6, 22};

Camera& addCamera(SceneObject& object, int depth) {
    auto& camera = object.add<Camera>();
    camera.depth = depth;
    camera.setEnabled(false);
    return camera;
}

// The initialisers run in the order written, so the camera is on the object before `LineCamera`
// joins it.
BoundaryCamera& addBoundaryCamera(SceneObject& object, const Field& field, float rotateAngle, float fovEnd) {
    return object.add<BoundaryCamera>(BoundaryCamera::Rig{
        .boundaryCam = addCamera(object, kOverTheSideCameras),
        .lineCamera = object.add<LineCamera>(*field.ball, kPanDamping),
        .mainCam = *field.cameras.main,
        .target = *field.ball,
        .RotateAngle = rotateAngle,
        .FovEnd = fovEnd,
    });
}

}  // namespace

MatchCameras& addOutfieldCameras(Scene& scene, const Field& field) {
    // `SmoothLookAt` and `AutoFocus` work on the same camera and ball, one for the pan and one for
    // the zoom.
    for (Camera* side : {field.cameras.leftSide, field.cameras.rightSide}) {
        side->object().add<SmoothLookAt>(*side, *field.ball, kPanDamping);
        side->object().add<AutoFocus>(*side, *field.ball, kSideZoom);
        side->object().add<SideCameraLookAt>(*side, *field.ball);
    }
    const MainCameraMovement::Rig followRig{
        .mainCam = *field.cameras.main,
        .secondCam = addCamera(scene.create("SecondFollowCamera", kBehindTheKeeper), kUnderAnyCloseUp),
        .target = *field.ball,
    };
    // The rigs differ only in the angle, 0 against 180, and the final field of view, 25 against
    // 30.
    const CamerasForTheField::Cameras cameras{
        .LeftFovLerp = addBoundaryCamera(scene.create("LeftBoundaryCamera"), field, 0, 25),
        .RightFovLerp = addBoundaryCamera(scene.create("RightBoundaryCamera"), field, 180, 30),
        .follow = field.cameras.main->object().add<MainCameraMovement>(followRig),
    };
    return scene.add<CamerasForTheField>("CamerasForTheField", cameras);
}

}  // namespace cricket::content
