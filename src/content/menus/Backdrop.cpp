/*
 * Builds the live scene behind the menus: the stadium, both sets of stumps, a batsman standing
 * idle and a camera that never quite rests. MenuCamera checks on each late update whether the main
 * page is visible and moves its blend towards the close or the aerial shot. Both shots are
 * functions of time alone, so the camera keeps swaying during and after a glide.
 */
#include "content/ground/GroundPlan.h"
#include "content/ground/Props.h"
#include "content/ground/Stadium.h"
#include "content/menus/Layouts.h"
#include "content/players/Figure.h"
#include "data/GameController.h"
#include "data/teams/JerseyHolder.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/Ease.h"
#include "engine/ui/Widget.h"
#include "match/simulation/field/Field.h"

namespace cricket::content::menus {
namespace {

using ground::onBearing;

constexpr float kStumpsZ = 10;
// On the near side, 1.2 in front of the stumps at 10.
constexpr Vec3 kCrease{0.35F, 0, 8.8F};
constexpr float kStanceYaw = 270;

struct Shot {
    Vec3 eye;
    Vec3 target;
};

/// From short cover, with the batsman to the left of the page's tiles.
Shot closeShot(float seconds) {
    // Sways 5 degrees either way, once in 360 / 14, or about 26 seconds. The target is set off at
    // a right angle to the same bearing, so the batsman keeps his place in the frame as the camera
    // moves.
    const float bearing = 228 + 5 * sinDeg(seconds * 14);
    return {kCrease + onBearing(bearing, 4.5F, 0.8F), kCrease + onBearing(bearing - 90, 1.1F, 0.98F)};
}

Shot aerialShot(float seconds) {
    // A wider and slower sweep, 24 degrees either way in 120 seconds, around a fixed target.
    const float bearing = 228 + 24 * sinDeg(seconds * 3);
    return {onBearing(bearing, 62, 15), {0, 7, 0}};
}

/// Glides between the two shots as the main page comes and goes.
class MenuCamera : public Component {
public:
    explicit MenuCamera(const Widget& mainPage) : mainPage_(mainPage) {}

private:
    static constexpr float kGlideSeconds = 1.1F;

    void lateUpdate() override {
        const float wanted = mainPage_.visible() ? 0 : 1;
        // On the first step there is no height yet, so it starts at the wanted end and nothing
        // glides. After that a full glide takes 1.1 seconds of unscaled time, and a change of page
        // halfway turns back from the current height.
        height_ = moveTowards(height_.value_or(wanted), wanted, clock().unscaledDelta() / kGlideSeconds);
        // The easing goes into a separate value, so the stored height keeps moving at an even
        // rate.
        const float blend = eased(Ease::InOutCubic, *height_);
        const auto seconds = static_cast<float>(clock().realNow());
        const Shot close = closeShot(seconds);
        const Shot aerial = aerialShot(seconds);
        object().setPosition(glm::mix(close.eye, aerial.eye, blend));
        object().lookAt(glm::mix(close.target, aerial.target, blend));
    }

    // Held by reference, so the page has to outlive the camera.
    const Widget& mainPage_;
    /// 0 at the close shot and 1 at the aerial; none before the first step.
    std::optional<float> height_;
};

/// In the kit of the team that the user last chose.
void addBatsman(Scene& scene) {
    const std::span<const Kit> kits = JerseyHolder::jersey();
    // The remainder keeps the index within the list: with ten kits, index 12 gives kit 2. The list
    // must hold at least one kit.
    const Kit& kit = kits[static_cast<std::size_t>(GameController::setup.myTeamIndex) % kits.size()];
    const std::unique_ptr<Person> batsman = addFigure(scene, "Batsman", Role::Batsman);
    batsman->wearKitOf({.abbrevation = std::string{kit.name}});
    batsman->object.setPosition(kCrease);
    batsman->object.setYaw(kStanceYaw);
    batsman->animator.play("Morvesh_BatsmanIdle");
}

}  // namespace

void addBackdrop(Scene& scene, const Widget& mainPage) {
    addStadium(scene);
    addStumps(scene, "NearStumps", kStumpsZ);
    addStumps(scene, "FarStumps", -kStumpsZ);
    addBatsman(scene);

    // Starts at the close shot for time 0, so the camera has a proper view before MenuCamera takes
    // its first step.
    SceneObject& camera = scene.create("MenuCamera", closeShot(0).eye);
    camera.lookAt(closeShot(0).target);
    camera.add<Camera>().fieldOfView = 40;
    camera.add<MenuCamera>(mainPage);
}

}  // namespace cricket::content::menus
