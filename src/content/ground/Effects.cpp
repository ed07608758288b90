/*
 * Makes two particle effects: a short burst of sparks for a hit, and a fireworks display. The
 * display is an object that starts inactive and holds one emitter for each shell colour, plus a
 * component that keeps pointers to them. Activating the object starts a repeating task that picks
 * an emitter and a spot in front of the full-screen camera; deactivating it ends the task and
 * clears the particles.
 */
#include "content/ground/Props.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"

namespace cricket {

namespace {

constexpr Color kShellColors[] = {rgb(0xFFC53D), rgb(0xFF4D3A), rgb(0x4DC3FF), rgb(0xFF6FD8)};
constexpr float kSecondsBetweenShells = 0.22F;

/// The shells are tiny and close to the lens, so that they fill the same share of any view and nothing hides them.
class Fireworks : public Component {
public:
    explicit Fireworks(std::vector<Particles*> shells) : shells_(std::move(shells)) {}

private:
    void onEnable() override {
        repeat(0, kSecondsBetweenShells, [this] { launch(); });
    }

    void onDisable() override {
        stopAllTasks();
        for (Particles* shell : shells_) shell->clear();
    }

    void launch() {
        const auto cameras = scenes().findAll<Camera>();
        // A camera whose viewport covers only part of the screen is passed over. With no
        // full-screen camera this launch is skipped, and the repeating task tries again 0.22
        // seconds later.
        const auto fillsScreen = [](const Camera* camera) { return camera->viewport.size() == Vec2{1}; };
        const auto camera = std::ranges::find_if(cameras, fillsScreen);
        if (camera == cameras.end()) return;

        // At this distance the view is two metres high.
        const float halfAngle = (*camera)->fieldOfView / 2;
        // Half the view's height at a distance d is d times the tangent of the half angle, so the
        // cotangent makes it 1 m: for a field of view of 60 degrees, 1.73 m away. Heights of 0 to
        // 0.8 m therefore stay in the upper half of the view.
        const Vec3 place{looksRandom().uniform(-1.5F, 1.5F), looksRandom().uniform(0, 0.8F),
                         cosDeg(halfAngle) / sinDeg(halfAngle)};
        const SceneObject& eye = (*camera)->object();
        looksRandom().pick(shells_)->burstAt(eye.position() + eye.rotation() * place);
    }

    std::vector<Particles*> shells_;
};

}  // namespace

Particles& addHitEffect(Scene& scene) {
    return scene.add<Particles>("BallHitEffect", Particles::Style{.count = 26,
                                                                  .seconds = 0.35F,
                                                                  .minSpeed = 2,
                                                                  .maxSpeed = 6,
                                                                  .drag = 7,
                                                                  .startSize = 0.13F,
                                                                  .endSize = 0.04F,
                                                                  .colors = {kWhite, rgb(0xFFE07A), rgb(0xFFA53D)}});
}

SceneObject& addFireworks(Scene& scene) {
    SceneObject& fireworks = scene.create("Fireworks");
    // Comes before the components are added, so that launching waits until the object is
    // activated.
    fireworks.setActive(false);
    std::vector<Particles*> shells;
    for (const Color color : kShellColors) {
        shells.push_back(
            &fireworks.add<Particles>(Particles::Style{.count = 48,
                                                       .seconds = 1.2F,
                                                       .minSpeed = 1.3F,
                                                       .maxSpeed = 1.5F,
                                                       .gravity = 0.35F,
                                                       .drag = 3.2F,
                                                       .startSize = 0.04F,
                                                       .endSize = 0.025F,
                                                       .streak = 9,
                                                       .colors = {color, color, mix(color, kWhite, 0.7F)}}));
    }
    // The component holds bare pointers to emitters that belong to this same object.
    fireworks.add<Fireworks>(std::move(shells));
    return fireworks;
}

}  // namespace cricket
