/*
 * Lays a clip out as a sheet of still figures: eight columns of poses, two rows of viewing angles,
 * with the clip's name above and frame numbers in the turf. Each drawing loads a fresh scene into
 * the engine held here, places the camera, turf and figures, and then captures the view. When no
 * frames are given, a hidden figure is posed at every whole frame of the clip, and the poses are
 * compared joint by joint to pick the most varied.
 */
#include "ClipStrips.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "content/motion/HumanBones.h"
#include "content/motion/HumanClips.h"
#include "content/players/Figure.h"
#include "data/teams/TeamInfo.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldLabel.h"
#include "platform/pictures/PictureFiles.h"

namespace cricket::autoplay {
namespace {

constexpr int kPoses = 8;
constexpr int kCellWidthPixels = 220;
constexpr int kCellHeightPixels = 310;
constexpr float kMetresPerPixel = 0.01F;
// At this scale a cell is 2.2 m wide and 3.1 m high.
constexpr Vec2 kCell = Vec2{kCellWidthPixels, kCellHeightPixels} * kMetresPerPixel;
constexpr float kTurfDepth = 0.24F;
constexpr float kBackdropDistance = 3;
constexpr int kFinestQuality = 5;

/// For the upper and the lower row, under a camera that looks along +z.
constexpr std::array kFigureYaws{165.F, 90.F};

constexpr std::pair<Role, const char*> kClipSets[] = {{Role::Batsman, "batsman"}, {Role::Bowler, "bowler"},
                                                      {Role::Fielder, "fielder"}, {Role::Keeper, "keeper"},
                                                      {Role::Umpire, "umpire"},   {Role::Captain, "captain"}};

/// Every joint, and the toe of the bat, about the point on the ground under the pelvis.
using Silhouette = std::vector<Vec3>;

Silhouette silhouetteAt(Animator& animator, const std::string& clip, float frame) {
    animator.restart(clip).time = frameToSeconds(frame);
    const Pose& pose = animator.modelPose();
    // Drops the height and keeps x and z, so that travel over the ground doesn't count as a change
    // of pose, but a jump or a crouch does.
    const Vec3 underfoot = pose[human::Pelvis].position * Vec3{1, 0, 1};
    Silhouette points{pose[human::Bat].apply(-kUp * human::kGripToBatToe) - underfoot};
    for (int bone = human::Pelvis; bone < human::kBoneCount; ++bone) points.push_back(pose[bone].position - underfoot);
    return points;
}

float difference(const Silhouette& a, const Silhouette& b) {
    float sum = 0;
    for (std::size_t point = 0; point < a.size(); ++point) sum += glm::distance(a[point], b[point]);
    return sum;
}

/// Starts with the first frame and keeps adding the one that is least like any it has.
std::vector<float> tellingFrames(Animator& animator, const std::string& clip) {
    std::vector<Silhouette> poses;
    for (float frame = 0; frameToSeconds(frame) <= animator.state(clip).length(); ++frame) {
        poses.push_back(silhouetteAt(animator, clip, frame));
    }
    // All start equal and `max_element` returns the first of equals, which is what makes frame 0
    // the first choice.
    std::vector<float> novelty(poses.size(), std::numeric_limits<float>::max());
    std::vector<float> frames;
    // A clip with fewer than eight frames runs out of new ones: all novelties are then 0 and frame
    // 0 is chosen again. Five distinct poses give 0, 0, 0, 0, 1, 2, 3, 4.
    while (frames.size() < kPoses) {
        const auto chosen = std::max_element(novelty.begin(), novelty.end()) - novelty.begin();
        frames.push_back(static_cast<float>(chosen));
        for (std::size_t i = 0; i < poses.size(); ++i) {
            // Novelty is the distance to the nearest pose already chosen. The chosen frame's own
            // falls to 0, so it isn't taken again while any other still differs.
            novelty[i] = std::min(novelty[i], difference(poses[i], poses[chosen]));
        }
    }
    // They were found in order of novelty; the strip shows them in order of time.
    std::sort(frames.begin(), frames.end());
    return frames;
}

void addCaption(Scene& scene, std::string text, Vec3 centre, Color color) {
    auto& label = scene.create("Caption", centre).add<WorldLabel>();
    label.text = std::move(text);
    label.font = Font::TextBold;
    label.color = color;
    label.height = kTurfDepth / 2;
    label.maxWidth = kCell.x * 2;
}

/// The stage's origin is the bottom left corner of the picture.
void addStage(Scene& scene, const std::string& title) {
    const Vec2 size = kCell * Vec2{kPoses, kFigureYaws.size()};
    auto& camera = scene.create("Camera", {size / 2.F, -20}).add<Camera>();
    // The orthographic size is half the height seen: two rows make 6.2 m, so 3.1, with the camera
    // centred on the sheet.
    camera.orthographicSize = size.y / 2;

    Material turf;
    turf.color = rgb(0x3F8A3C);
    turf.shading = Shading::Unlit;
    const auto turfMesh = [size] {
        MeshBuilder builder;
        // One strip of turf along the bottom of each row, at heights 0 and 3.1.
        for (float bottom = 0; bottom < size.y; bottom += kCell.y) {
            builder.box({size.x / 2, bottom + kTurfDepth / 2, kBackdropDistance}, {size.x, kTurfDepth, 0.1F});
        }
        return builder.take();
    };
    scene.add<MeshRenderer>("Turf", lazyMesh(turfMesh), turf);
    // Centred on the line between the first two columns and at most two cells wide, so a long name
    // stays inside the left edge.
    addCaption(scene, title, {kCell.x, size.y - kTurfDepth / 2, -kBackdropDistance}, kBlack);
}

/// Stands him with his pelvis over `spot`, however far the clip has carried him.
void addPose(Scene& scene, Role role, const std::string& clip, float frame, Vec3 spot, float yaw) {
    const auto person = addFigure(scene, "Model", role);
    TeamInfo team;
    team.abbrevation = "KES";
    if (role != Role::Umpire) person->wearKitOf(team);
    person->object.get<MeshRenderer>()->castsShadow = false;
    person->object.get<MeshRenderer>()->blobShadowRadius = 0;
    person->object.setYaw(yaw);
    person->animator.restart(clip).time = frameToSeconds(frame);
    // The pelvis depends on the clip's frame and the yaw, so both are set before it is asked for.
    // Only x and z are taken off, which leaves him at his true height above the turf.
    person->object.setPosition(spot - person->animator.bonePosition(human::Pelvis) * Vec3{1, 0, 1});
    addCaption(scene, fmt::format("{:g}", frame), spot - Vec3{0, kTurfDepth / 2, kBackdropDistance}, kWhite);
}

}  // namespace

// The engine is built on the headless platform's parts, so `headless_` has to be declared before
// `engine_`.
ClipStrips::ClipStrips()
    : engine_(headless_.parts(), 1),
      view_(kPoses * kCellWidthPixels, kFigureYaws.size() * kCellHeightPixels, kFinestQuality) {}

Bitmap ClipStrips::draw(Role role, const std::string& clip, std::vector<float> frames) {
    scenes().loadNow("Strip", [&](Scene& scene) {
        addStage(scene, clip);
        if (frames.empty()) {
            // Never seen: it only lends its animator for measuring the poses.
            const auto standIn = addFigure(scene, "StandIn", role);
            standIn->show(false);
            frames = tellingFrames(standIn->animator, clip);
        }
        // The middle of the first column, on top of the turf. The sheet is eight cells wide
        // whatever is asked for, so a ninth frame would stand at 18.7 m, past the edge at 17.6.
        Vec3 spot{kCell.x / 2, kTurfDepth, 0};
        for (const float frame : frames) {
            addPose(scene, role, clip, frame, spot + kUp * kCell.y, kFigureYaws[0]);
            addPose(scene, role, clip, frame, spot, kFigureYaws[1]);
            spot.x += kCell.x;
        }
    });
    return view_.capture();
}

int ClipStrips::writeAll(const std::string& folder) {
    std::set<std::string> written;
    for (const auto& [role, set] : kClipSets) {
        for (const auto& [clip, unused] : humanClips(set)->clips()) {
            // The order of `kClipSets` decides who gets the plain name: a clip shared by batsman
            // and bowler is written under its own name for the batsman and with "-bowler" added
            // for the bowler.
            const std::string name = written.contains(clip) ? fmt::format("{}-{}", clip, set) : clip;
            const std::string file = fmt::format("{}/{}.png", folder, name);
            if (!platform::savePng(draw(role, clip), file)) throw std::runtime_error("can't write " + file);
            written.insert(name);
        }
    }
    return static_cast<int>(written.size());
}

}  // namespace cricket::autoplay
