#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "content/players/Role.h"

namespace cricket::content {

enum class Beard { None, Stubble, Moustache, Full };

/// What sets one man apart from his team-mates. Colours are 0xRRGGBB.
struct Looks {
    std::uint32_t skin = 0;
    std::uint32_t hair = 0;
    Beard beard = Beard::None;
    bool fieldsInCap = false;

    // The checker reads the zero of the ordering that the compiler writes as a pointer.
    auto operator<=>(const Looks&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// The same name always gives the same man, on every machine, and draws on no generator.
Looks looksOf(std::string_view name);

enum class Headwear { None, Cap, Helmet, SunHat };
enum class Gear { None, Batting, Keeping };

struct Outfit {
    Headwear headwear = Headwear::None;
    Gear gear = Gear::None;
    bool longSleeves = false;

    // The checker reads the zero of the ordering that the compiler writes as a pointer.
    auto operator<=>(const Outfit&) const = default;  // NOLINT(modernize-use-nullptr)
};

Outfit outfitOf(Role role, const Looks& looks);

}  // namespace cricket::content
