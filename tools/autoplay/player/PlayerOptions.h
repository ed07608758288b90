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
    float readsTheLine;   ///< The chance of a stroke that suits the ball and finds a gap.
    float lofts;          ///< The chance of going for a big hit.
    float safeRunMetres;  ///< Runs when the ball would still have this far to come back.
    float aimMetres;      ///< How far from a good line the ball may be pitched.
    float oversteps;      ///< The chance of letting the speed meter run into the no-ball zone.
    float leaves;         ///< The chance of offering no stroke at all, whatever the line.
    float misses;         ///< The chance of a stroke played far too late to meet the ball.
};

constexpr Ability abilityOf(Skill skill) {
    constexpr std::array<Ability, 3> kAbilities{{
        {0.22F, 0.3F, 0.35F, 30, 0.8F, 0.06F, 0.06F, 0.08F},
        {0.09F, 0.7F, 0.4F, 40, 0.5F, 0.03F, 0.04F, 0.05F},
        {0.015F, 1, 0.7F, 45, 0.15F, 0.01F, 0.02F, 0.02F},
    }};
    return kAbilities[static_cast<std::size_t>(skill)];
}

}  // namespace cricket::autoplay
