#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cricket {

/// How a kit's second colour lies on the shirt. The upper back stays plain, for the name and number.
enum class ShirtPattern {
    Sash,        ///< One diagonal band from shoulder to hip.
    Hoops,       ///< Level bands.
    Stripes,     ///< Upright stripes.
    Chevron,     ///< A V across the chest.
    Shoulders,   ///< Yoke and sleeves.
    SidePanels,  ///< From armpit to hem.
    ChestBand,   ///< One broad level band.
    Fade,        ///< Blends in toward the hem.
};

/// What a team wears. Colours are 0xRRGGBB, in sRGB.
struct Kit {
    std::string_view name;    ///< The team's abbreviation.
    std::uint32_t primary;    ///< The shirt and helmet, and the team's colour on the screens.
    std::uint32_t secondary;  ///< The pattern.
    std::uint32_t trim;       ///< Collar, cuffs and piping.
    std::uint32_t trousers;
    ShirtPattern pattern;
};

struct JerseyHolder {
    JerseyHolder() = delete;

    /// The kit of the team with this upper-case abbreviation; null when there is none.
    static const Kit* SearchTextureByName(std::string_view state);

    /// As above, but a team without a kit plays in whites.
    static const Kit& kitOf(std::string_view abbreviation);

    static std::span<const Kit> jersey();
};

}  // namespace cricket
