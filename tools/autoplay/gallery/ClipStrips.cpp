#include "ClipStrips.h"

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
constexpr Vec2 kCell = Vec2{kCellWidthPixels, kCellHeightPixels} * kMetresPerPixel;
constexpr float kTurfDepth = 0.24F;
constexpr float kBackdropDistance = 3;
constexpr int kFinestQuality = 5;

/// For the upper and the lower row, under a camera that looks along +z.
constexpr std::array kFigureYaws{165.F, 90.F};

constexpr std::pair<Role, const char*> kClipSets[] = {{Role::Batsman, "batsman"}, {Role::Bowler, "bowler"},
                                                      {Role::Fielder, "fielder"}, {Role::Keeper, "keeper"},
                                                      {Role::Umpire, "umpire"},   {Role::Captain, "captain"}};

/// How far all the joints have moved about the pelvis by each whole frame.
std::vector<float> movementByFrame(Animator& animator, const std::string& clip) {
    const auto jointsAt = [&](float frame) {
        animator.restart(clip).time = frameToSeconds(frame);
        std::vector<Vec3> joints;
        const Pose& pose = animator.modelPose();
        for (const Transform& bone : pose) joints.push_back(bone.position - pose[human::Pelvis].position);
        joints[human::Root] = Vec3{0};
        return joints;
    };
    std::vector<float> movement{0};
    std::vector<Vec3> before = jointsAt(0);
    for (float frame = 1; frameToSeconds(frame) <= animator.state(clip).length(); ++frame) {
        const std::vector<Vec3> now = jointsAt(frame);
        float moved = movement.back();
        for (std::size_t bone = 0; bone < now.size(); ++bone) moved += glm::distance(before[bone], now[bone]);
        movement.push_back(moved);
        before = now;
    }
    return movement;
}

std::vector<float> tellingFrames(Animator& animator, const std::string& clip) {
    const std::vector<float> movement = movementByFrame(animator, clip);
    std::vector<float> frames;
    for (int pose = 0; pose < kPoses; ++pose) {
        const float share = movement.back() * static_cast<float>(pose) / (kPoses - 1);
        const auto reached = std::lower_bound(movement.begin(), movement.end() - 1, share);
        frames.push_back(static_cast<float>(reached - movement.begin()));
    }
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
    camera.orthographicSize = size.y / 2;

    Material turf;
    turf.color = rgb(0x3F8A3C);
    turf.shading = Shading::Unlit;
    const auto turfMesh = [size] {
        MeshBuilder builder;
        for (float bottom = 0; bottom < size.y; bottom += kCell.y) {
            builder.box({size.x / 2, bottom + kTurfDepth / 2, kBackdropDistance}, {size.x, kTurfDepth, 0.1F});
        }
        return builder.take();
    };
    scene.add<MeshRenderer>("Turf", lazyMesh(turfMesh), turf);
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
    person->object.setPosition(spot - person->animator.bonePosition(human::Pelvis) * Vec3{1, 0, 1});
    addCaption(scene, fmt::format("{:g}", frame), spot - Vec3{0, kTurfDepth / 2, kBackdropDistance}, kWhite);
}

}  // namespace

ClipStrips::ClipStrips()
    : engine_(headless_.parts(), 1),
      view_(kPoses * kCellWidthPixels, kFigureYaws.size() * kCellHeightPixels, kFinestQuality) {}

Bitmap ClipStrips::draw(Role role, const std::string& clip, std::vector<float> frames) {
    scenes().loadNow("Strip", [&](Scene& scene) {
        addStage(scene, clip);
        if (frames.empty()) {
            const auto standIn = addFigure(scene, "StandIn", role);
            standIn->show(false);
            frames = tellingFrames(standIn->animator, clip);
        }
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
            const std::string name = written.contains(clip) ? fmt::format("{}-{}", clip, set) : clip;
            const std::string file = fmt::format("{}/{}.png", folder, name);
            if (!platform::savePng(draw(role, clip), file)) throw std::runtime_error("can't write " + file);
            written.insert(name);
        }
    }
    return static_cast<int>(written.size());
}

}  // namespace cricket::autoplay
