#include "engine/graphics/Particles.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace cricket {

namespace {

/// Specks start to fade at this share of their life.
constexpr float kFadeFrom = 0.55F;

Vec3 launchVelocity(const Particles::Style& style, Random& random) {
    const float height = random.uniform(cosDeg(style.spreadDegrees), 1);
    const float heading = random.uniform(0, 360);
    const float level = std::sqrt(std::max(1 - height * height, 0.F));
    return Vec3{level * cosDeg(heading), height, level * sinDeg(heading)} *
           random.uniform(style.minSpeed, style.maxSpeed);
}

}  // namespace

void Particles::burst() {
    burstAt(object().position());
}

void Particles::burstAt(Vec3 position) {
    std::erase_if(bursts_, [this](const Burst& old) { return clock().since(old.time) >= style.seconds; });
    bursts_.push_back({position, clock().now(), looksRandom().next()});
}

std::vector<Particles::Speck> Particles::specks() const {
    std::vector<Speck> specks;
    for (const Burst& burst : bursts_) {
        const float age = clock().since(burst.time);
        if (age >= style.seconds) continue;
        const float life = age / style.seconds;
        const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
        const Vec3 centre = burst.origin - kUp * (style.gravity * age * age / 2);
        const Color fade = kWhite.withAlpha(1 - progressBetween(kFadeFrom, 1, life));

        Random random{burst.seed};
        for (int i = 0; i < style.count; ++i) {
            specks.push_back({centre + launchVelocity(style, random) * coasted,
                              glm::mix(style.startSize, style.endSize, life), random.pick(style.colors) * fade});
        }
    }
    return specks;
}

}  // namespace cricket
