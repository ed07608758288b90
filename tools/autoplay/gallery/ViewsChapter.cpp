/*
 * Takes a set of stills from one match: a table of fixed camera placements, then a shot framed
 * behind a fielder, then the stand-by camera. For each shot the cameras and canvases are switched
 * off and a single camera is set up and switched back on, so nothing of the previous picture shows
 * through. The cameras, the main umpire and the big screen are those of the running match, so
 * every framing changes state that the next one starts from. The umpire is put back after each row
 * of the table, but a camera stays detached where it was last placed.
 */
#include <optional>

#include "autoplay/Session.h"
#include "autoplay/gallery/Chapters.h"
#include "autoplay/match/FirstBall.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/field/Markers.h"

namespace cricket::autoplay {
namespace {

using namespace markers;

/// Where an umpire stands to give his signal, so that the close-up has him in it.
struct Stance {
    Vec3 place;
    float yaw;
};

/// A still from one of the places where the game puts a camera and leaves it.
struct FixedView {
    const char* name;
    // A pointer to a member, so a row can name its camera without a field at hand; frameView
    // applies it to the field of the running match. Several rows share one camera.
    Camera* FieldCameras::*camera;
    Vec3 position;
    /// Pitch, yaw and roll; without them the camera looks at `target`.
    std::optional<Vec3> angles;
    // Read only when `angles` is empty. The two side views rely on this default, while the
    // stumping replay names the stumps instead.
    Vec3 target = groundCenterPoint;
    // Left empty, the camera keeps whatever lens it has at that moment, including one set by an
    // earlier row for the same camera.
    std::optional<float> fieldOfView = {};
    std::optional<Stance> mainUmpire = {};
    BoardPicture board = BoardPicture::Default;
};

const FixedView kFixedViews[] = {
    {.name = "view-bowling-zoomed-out",
     .camera = &FieldCameras::main,
     .position = mainCameraZoomOutPosition,
     .angles = mainCameraInitRotation},
    {.name = "view-bowling-fast-zoomed-out",
     .camera = &FieldCameras::main,
     .position = fastBowlerZoomOutPosition,
     .angles = mainCameraInitRotation},
    {.name = "view-bowling-zoomed-in",
     .camera = &FieldCameras::main,
     .position = mainCameraZoomInPosition,
     .angles = mainCameraInitRotation},
    {.name = "view-left-side", .camera = &FieldCameras::leftSide, .position = kLeftSideCamera},
    {.name = "view-right-side", .camera = &FieldCameras::rightSide, .position = kRightSideCamera},
    {.name = "view-umpire-close-up",
     .camera = &FieldCameras::umpire,
     .position = kUmpireCloseUp,
     .angles = Vec3{7, 180, 0},
     .mainUmpire = Stance{mainUmpireInitPosition, 0}},
    {.name = "view-square-leg-umpire",
     .camera = &FieldCameras::umpire,
     .position = sideUmpireCameraSpot,
     .angles = Vec3{0, 90, 0}},
    {.name = "view-umpire-beside-the-stumps-left",
     .camera = &FieldCameras::umpire,
     .position = stump2Crease + Vec3{-kBesideTheStumpsCamera, 1.5F, 0},
     .angles = Vec3{3, 270, 0},
     .mainUmpire = Stance{umpireLeftSideSpot, 90}},
    {.name = "view-umpire-beside-the-stumps-right",
     .camera = &FieldCameras::umpire,
     .position = stump2Crease + Vec3{kBesideTheStumpsCamera, 1.5F, 0},
     .angles = Vec3{3, 90, 0},
     .mainUmpire = Stance{umpireRightSideSpot, 270}},
    {.name = "view-stumping-replay",
     .camera = &FieldCameras::replay,
     .position = kStumpingReplayCamera,
     .target = stump1Spot},
    {.name = "view-verdict-run-out",
     .camera = &FieldCameras::intro,
     .position = kVerdictCameraForARunOut,
     .angles = kVerdictCameraAngles,
     .fieldOfView = kVerdictLensForARunOut,
     .board = BoardPicture::DecisionPending},
    {.name = "view-verdict-stumping",
     .camera = &FieldCameras::intro,
     .position = kVerdictCameraForAStumping,
     .angles = kVerdictCameraAngles,
     .fieldOfView = kVerdictLensForAStumping,
     .board = BoardPicture::Out},
};

/// Nothing but the ground and the people on it.
void switchEverythingOff(const Field& field) {
    for (Camera* camera : scenes().findAll<Camera>()) camera->setEnabled(false);
    for (Canvas* canvas : scenes().findAll<Canvas>()) canvas->setEnabled(false);
    // The board outlives a shot, so it is reset here; otherwise the "Out" of the last row would
    // still be up behind the fielder's back.
    field.showOnDigitalScreen(BoardPicture::Default);
}

// Can be called twice in a row with the same result, as it sets absolute positions and angles.
// pictureFixedViews depends on that.
void frameView(const Field& field, const FixedView& view) {
    switchEverythingOff(field);
    Camera& camera = *(field.cameras.*view.camera);
    SceneObject& lens = camera.object();
    // Detached before it is placed, so that nothing it was attached to can carry it away during
    // the step between the two framings.
    lens.setParent(nullptr);
    lens.setPosition(view.position);
    if (view.angles) {
        lens.setEulerAngles(*view.angles);
    } else {
        lens.lookAt(view.target);
    }
    if (view.fieldOfView) camera.fieldOfView = *view.fieldOfView;
    if (view.mainUmpire) {
        SceneObject& umpire = field.mainUmpire->object;
        umpire.setPosition(view.mainUmpire->place);
        umpire.setYaw(view.mainUmpire->yaw);
    }
    // Has to come after switchEverythingOff, which puts the default picture on the board.
    field.showOnDigitalScreen(view.board);
    camera.setEnabled(true);
}

/// Close behind the fielder nearest the bowler's end, who faces the striker and so shows his name and number.
void frameAFieldersBack(const Field& field) {
    constexpr float kBehindHimMetres = 3.5F;
    constexpr Vec3 kEyeHeight{0, 1.6F, 0};
    constexpr Vec3 kShoulders{0, 1.3F, 0};
    switchEverythingOff(field);
    const FieldLayout places = placesOfFielders(field);
    // The bowler's end is taken to lie towards smaller z, so the fielder with the smallest z is
    // chosen, and the first of them on a tie.
    const Vec3 fielder = *std::ranges::min_element(places, {}, &Vec3::z);
    // Points along the ground from the striker's crease to the fielder, with length 1. Adding 3.5
    // times this puts the camera beyond him: a fielder 20 m from the crease is seen from 23.5 m.
    const Vec3 awayFromTheBat = glm::normalize(sim::onGround(fielder - stump1Crease));
    Camera& camera = *field.cameras.umpire;
    SceneObject& lens = camera.object();
    lens.setParent(nullptr);
    lens.setPosition(fielder + awayFromTheBat * kBehindHimMetres + kEyeHeight);
    // The eye is at 1.6 m and the aim at 1.3 m, so over 3.5 m the camera looks down by about 5
    // degrees.
    lens.lookAt(fielder + kShoulders);
    camera.fieldOfView = 40;
    camera.setEnabled(true);
}

/// The stand-by camera circles the ground behind the summaries; this is where it starts.
void frameStandby(const Field& field) {
    switchEverythingOff(field);
    if (SceneObject* standby = scenes().active().find("StandbyCam")) standby->get<Camera>()->setEnabled(true);
}

}  // namespace

void pictureFixedViews(Gallery& gallery) {
    Session session{1};
    gallery.frame(session);
    walkOutToBowl(session, {});
    gallery.shoot("view-bowling");

    const Field& field = MatchController::instance()->field();
    // Taken before the loop, since several rows move him to a stance of their own.
    const Stance umpireAtHisPost{field.mainUmpire->object.position(), field.mainUmpire->object.yaw()};
    for (const FixedView& view : kFixedViews) {
        // One step lets the repeating big screen catch up with the main one; the framing is then set again.
        frameView(field, view);
        session.step();
        frameView(field, view);
        gallery.shoot(view.name);
        // Done after every row, moved or not, so that a row without a stance, such as the
        // square-leg view, finds him at his usual post.
        field.mainUmpire->object.setPosition(umpireAtHisPost.place);
        field.mainUmpire->object.setYaw(umpireAtHisPost.yaw);
    }
    // Comes after the table because it narrows the umpire camera's lens to 40, which rows without
    // a field of view would otherwise inherit.
    frameAFieldersBack(field);
    gallery.shoot("view-fielders-back");
    frameStandby(field);
    gallery.shoot("view-stand-by");
}

}  // namespace cricket::autoplay
