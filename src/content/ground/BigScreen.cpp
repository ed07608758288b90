/*
 * Builds two framed screens and returns the first for the caller to drive. The caller changes the
 * texture, visibility and scale of that one face, and a Repeater copies all three to the second
 * screen late in the frame. Behind each face a fixed standby picture holds the league's mark.
 */
#include "content/ground/BigScreen.h"

#include <fmt/core.h>

#include "content/ground/Scenery.h"

namespace cricket {

using namespace ground;

namespace {

constexpr Vec3 kFullScale{0.2F, 9.5F, 18};
// Each stands on the line of one of the verdict cameras, which look along yaw 192 from (-25, 25, -100) and
// (-25, 25, 100), and faces straight back along it.
constexpr Vec3 kMainPlace{-29.6F, 25, -121.5F};
constexpr Vec3 kRepeaterPlace{-68.3F, 25, -103.5F};
// The cameras' yaw turned about: 192 - 180 = 12.
constexpr float kFacingYaw = 12;

constexpr int kWidth = 1024;
constexpr int kHeight = 540;

struct Slide {
    const char* small;
    const char* large;
    std::uint32_t bright;
    std::uint32_t dark;
};

constexpr Slide kLeagueMark{"PREMIER LEAGUE", "VARENTA", 0x2A4A9C, 0x0C1838};
constexpr Slide kPending{"THIRD UMPIRE", "DECISION PENDING", 0xF0A21A, 0x8A4A06};
constexpr Slide kNotOut{"THIRD UMPIRE", "NOT OUT", 0x24C26E, 0x0A5E36};
constexpr Slide kOut{"THIRD UMPIRE", "OUT", 0xF23A3A, 0x7E0E1C};

TextureRef pictureOf(Slide slide) {
    return paintTexture([slide](Painter& painter) {
        Bitmap picture = painter.svg(fmt::format(R"svg(<svg viewBox="0 0 1024 540" width="1024" height="540">
                <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="512" cy="240" r="620">
                <stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></radialGradient>
                <path d="M0 0h1024v540H0z" fill="url(#glow)"/>
                <path d="M120 0h90L90 540H0zM240 0h30L150 540h-30zM934 0h90L904 540h-90z" fill="#fff" opacity=".09"/>
                <path d="M262 412h520l-20 88H242z" fill="#060d21" opacity=".8"/></svg>)svg",
                                                 toHtml(rgb(slide.bright)), toHtml(rgb(slide.dark))),
                                     kWidth, kHeight);
        letter(picture, painter, slide.large, {kWidth / 2, 220}, 400, kWhite, 900);
        // Centred on the dark band, which runs from 412 to 500 down the picture.
        letter(picture, painter, slide.small, {kWidth / 2, 456}, 76, kWhite, 460);
        return picture;
    });
}

// The quad lies at x = 0.5 of a unit cube, so under a scale of 0.2 it stands 0.1 in front of its
// object.
void buildFace(MeshBuilder& mesh) {
    mesh.quad({0.5F, 0.5F, -0.5F}, {0.5F, 0.5F, 0.5F}, {0.5F, -0.5F, 0.5F}, {0.5F, -0.5F, -0.5F});
}

void buildFrame(MeshBuilder& mesh) {
    mesh.color = rgb(0x10182E);
    mesh.box({-1.3F, 0, 0}, {1.4F, kFullScale.y + 1.2F, kFullScale.z + 1.2F});
    mesh.color = kWhite.shaded(1.3F);
    // Two legs reach from 25 below the mount, which is the ground for a screen placed at height
    // 25, up to 5 below it, just inside the frame's lower edge at 5.35.
    for (const float z : {-5.5F, 5.5F}) mesh.box({-1.6F, -15, z}, {1, 20, 1});
}

MeshRenderer& addScreen(Scene& scene, Vec3 place, const TextureRef& picture) {
    SceneObject& mount = scene.create("BigScreen", place);
    // The face looks along the mount's +x, which is 90 degrees of yaw on from its forward axis, so
    // the mount is turned to 12 - 90 = -78.
    mount.setYaw(kFacingYaw - 90);
    addPiece(mount, "Frame", {}, buildFrame);
    const Material lamps{.texture = picture, .shading = Shading::Unlit};
    // The league's mark stays behind the face, for whenever that is hidden or still growing.
    addPiece(mount, "Standby", lamps, [](MeshBuilder& mesh) {
        // Its scale is baked into the mesh, so resizing the face doesn't touch it. It lies at -0.4
        // + 0.1 = -0.3, between the frame's front at -0.6 and the face at 0.1; at equal depths the
        // surfaces would flicker.
        mesh.placement = {.position = {-0.4F, 0, 0}, .scale = kFullScale};
        buildFace(mesh);
    });
    MeshRenderer& face = addPiece(mount, "Face", lamps, buildFace);
    // The size is kept on the object, not in the mesh, so that a caller can make the face grow by
    // changing the scale.
    face.object().setLocalScale(kFullScale);
    return face;
}

class Repeater : public Component {
public:
    Repeater(MeshRenderer& source, MeshRenderer& copy) : source_(source), copy_(copy) {}

private:
    // Running late lets it pick up what other components did to the main face in their updates of
    // the same frame.
    void lateUpdate() override {
        if (copy_.material.texture != source_.material.texture) copy_.material.texture = source_.material.texture;
        // Switches the renderer and not its object, which carries this component too.
        copy_.setEnabled(source_.active());
        copy_.object().setLocalScale(source_.object().localScale());
    }

    MeshRenderer& source_;
    MeshRenderer& copy_;
};

}  // namespace

BigScreenProp addBigScreen(Scene& scene) {
    const std::array pictures{pictureOf(kLeagueMark), pictureOf(kPending), pictureOf(kNotOut), pictureOf(kOut)};
    MeshRenderer& main = addScreen(scene, kMainPlace, pictures[0]);
    MeshRenderer& copy = addScreen(scene, kRepeaterPlace, pictures[0]);
    copy.object().add<Repeater>(main, copy);
    return {main.object(), main, pictures};
}

}  // namespace cricket
