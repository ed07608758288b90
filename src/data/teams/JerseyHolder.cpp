/*
 * Holds the fixed table of team kits and finds a kit by exact, case-sensitive abbreviation.
 * SearchTextureByName tells the caller when there is no match, while kitOf builds on it and falls
 * back to the whites.
 */
#include "data/teams/JerseyHolder.h"

namespace cricket {
namespace {

// No two shirts share a hue, and none is the green of the outfield.
constexpr Kit kKits[] = {
    {"KES", 0x1D5FE0, 0xFFC531, 0xFFFFFF, 0x143C94, ShirtPattern::Chevron},
    {"SOL", 0xFFD02B, 0xE8590C, 0x5A2408, 0xF5BE16, ShirtPattern::Fade},
    {"EMB", 0xD9222E, 0x1C1A22, 0xFFB52E, 0x241F28, ShirtPattern::Sash},
    {"NYX", 0x6A32C4, 0x24124D, 0xFFD35C, 0x2E1863, ShirtPattern::Shoulders},
    {"TID", 0x10C4CF, 0x0A3559, 0xFFFFFF, 0x0A3559, ShirtPattern::Hoops},
    {"AMB", 0xFF7A14, 0x1F1712, 0xFFF1DC, 0xE8640A, ShirtPattern::Stripes},
    {"IRN", 0x262B35, 0xAEB8C6, 0xFF4D3D, 0x262B35, ShirtPattern::ChestBand},
    {"COR", 0xFF5FA8, 0x1B2161, 0xFFFFFF, 0x1B2161, ShirtPattern::SidePanels},
    {"FRO", 0xEAF4FC, 0x54AEEE, 0x173A66, 0xC4E0F5, ShirtPattern::Chevron},
    {"THO", 0x075A3C, 0xC2F032, 0xC2F032, 0x05382A, ShirtPattern::Sash},
};

// Kept out of the table, so jersey() doesn't list it and no search returns it.
constexpr Kit kWhites{"", 0xF2EFE4, 0xD8D2BE, 0x25406B, 0xF2EFE4, ShirtPattern::SidePanels};

}  // namespace

const Kit* JerseyHolder::SearchTextureByName(std::string_view state) {
    for (const Kit& kit : kKits) {
        // The table lasts as long as the program, so the pointer stays valid.
        if (kit.name == state) return &kit;
    }
    return nullptr;
}

const Kit& JerseyHolder::kitOf(std::string_view abbreviation) {
    const Kit* kit = SearchTextureByName(abbreviation);
    return kit ? *kit : kWhites;
}

std::span<const Kit> JerseyHolder::jersey() {
    return kKits;
}

}  // namespace cricket
