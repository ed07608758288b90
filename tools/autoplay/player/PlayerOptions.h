#pragma once

#include <array>
#include <cstddef>

namespace cricket::autoplay {

enum class Skill { Novice, Average, Expert };
enum class InputKind { Touch, Mouse, Keys };

struct PlayerOptions {
    Skill skill = Skill::Average;
    InputKind input = InputKind::Touch;
    bool chaos = false;
    bool takesRebowls = false;
};

/// What a skill comes down to.
struct Ability {
    float timingSeconds;  ///< The most by which a tap or a swipe is early or late.
    float readsTheLine;   ///< The chance of a stroke that suits where the ball is going.
    float lofts;          ///< The chance of going for a big hit.
    float safeRunMetres;  ///< Runs when the ball would still have this far to come back.
    float aimMetres;      ///< How far from a good line the ball may be pitched.
};

constexpr Ability abilityOf(Skill skill) {
    constexpr std::array<Ability, 3> kAbilities{{
        {.timingSeconds = 0.22F, .readsTheLine = 0.3F, .lofts = 0.35F, .safeRunMetres = 25, .aimMetres = 0.9F},
        {.timingSeconds = 0.09F, .readsTheLine = 0.7F, .lofts = 0.4F, .safeRunMetres = 40, .aimMetres = 0.5F},
        {.timingSeconds = 0.02F, .readsTheLine = 1, .lofts = 0.6F, .safeRunMetres = 50, .aimMetres = 0.15F},
    }};
    return kAbilities[static_cast<std::size_t>(skill)];
}

}  // namespace cricket::autoplay
