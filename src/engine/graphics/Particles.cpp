/*
 * Works out bursts of specks from a formula instead of moving them frame by frame. burstAt drops
 * expired bursts and records a new one; specks replays each live burst from its seed, so asking
 * again at the same moment gives the same answer. Both read the present style, so changing it also
 * alters bursts already in flight.
 */
#include "engine/graphics/Particles.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace cricket {

namespace {

/// Specks start to fade at this share of their life.
constexpr float kFadeFrom = 0.55F;
/// A streak reaches back over this share of a speck's flight.
constexpr float kStreakShare = 0.55F;

Vec3 launchVelocity(const Particles::Style& style, Random& random) {
    // Equal steps of height cover equal areas of a sphere, so directions spread evenly instead of
    // crowding round the pole. At 180 degrees the range is -1 to 1, the whole sphere.
    const float height = random.uniform(cosDeg(style.spreadDegrees), 1);
    const float heading = random.uniform(0, 360);
    const float level = std::sqrt(std::max(1 - height * height, 0.F));
    return Vec3{level * cosDeg(heading), height, level * sinDeg(heading)} *
           random.uniform(style.minSpeed, style.maxSpeed);
}

Vec3 travelled(const Particles::Style& style, Vec3 velocity, float age) {
    // Drag makes speed decay exponentially: at a drag of 2, one second covers about 0.43 of the
    // distance without it. The fall from gravity isn't slowed.
    const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    return velocity * coasted - kUp * (style.gravity * age * age / 2);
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
        const float size = glm::mix(style.startSize, style.endSize, life);
        const Color fade = kWhite.withAlpha(1 - progressBetween(kFadeFrom, 1, life));

        // The draws below must not depend on age, or specks would change course between frames.
        Random random{burst.seed};
        for (int i = 0; i < style.count; ++i) {
            const Vec3 velocity = launchVelocity(style, random);
            const Color color = random.pick(style.colors) * fade;
            for (int echo = 0; echo < style.streak; ++echo) {
                // With a streak of 4, the echoes lie at 1, 0.8625, 0.725 and 0.5875 of the age.
                const float back = static_cast<float>(echo) / static_cast<float>(style.streak);
                const Vec3 place = burst.origin + travelled(style, velocity, age * (1 - kStreakShare * back));
                specks.push_back({place, size * (1 - 0.7F * back), color});
            }
        }
    }
    return specks;
}

}  // namespace cricket
