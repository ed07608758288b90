/*
 * Turns a name into a face and a role into an outfit. A hash of the name picks skin and hair,
 * beard and cap from three fixed tables, so nothing has to be stored to get the same man again.
 * Changing a table's size or order gives existing names new faces.
 */
#include "content/players/Looks.h"

#include <array>

namespace cricket::content {
namespace {

struct Colouring {
    std::uint32_t skin;
    std::uint32_t hair;
};

constexpr std::array<Colouring, 8> kColourings{{
    {0xF0C3A4, 0xA9793C},
    {0xEDBB98, 0x7A3C1C},
    {0xE2AE88, 0x43301F},
    {0xD29C70, 0x221A16},
    {0xBF8659, 0x1B1614},
    {0xAA7249, 0x181413},
    {0x8E5C3A, 0x161212},
    {0x70472F, 0x131010},
}};
// Repeats act as weights: of seven places, a full beard has two and a moustache one.
constexpr std::array kBeards{Beard::None, Beard::None, Beard::Stubble,  Beard::Stubble,
                             Beard::Full, Beard::Full, Beard::Moustache};
constexpr std::array kFieldsInCap{true, true, false};

/// FNV-1a: unlike std::hash, it is the same in every standard library.
std::uint32_t hashOf(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    // Without the cast, a letter above 127 would be negative where char is signed and would change
    // the hash there.
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return hash;
}

}  // namespace

Looks looksOf(std::string_view name) {
    // The tables' sizes share no factor, so one number picks from each independently.
    const std::uint32_t hash = hashOf(name);
    // A hash of 100 gives colouring 100 % 8 = 4, beard 100 % 7 = 2, which is stubble, and cap 100
    // % 3 = 1, which is true.
    const auto pick = [hash](const auto& table) { return table[hash % table.size()]; };
    const Colouring colouring = pick(kColourings);
    return {colouring.skin, colouring.hair, pick(kBeards), pick(kFieldsInCap)};
}

Outfit outfitOf(Role role, const Looks& looks) {
    switch (role) {
        case Role::Batsman: return {Headwear::Helmet, Gear::Batting, false};
        case Role::Keeper: return {Headwear::Helmet, Gear::Keeping, true};
        case Role::Umpire: return {Headwear::SunHat, Gear::None, true};
        case Role::Fielder: return {looks.fieldsInCap ? Headwear::Cap : Headwear::None, Gear::None, false};
        case Role::Bowler:
        case Role::BowlersDouble:
        case Role::Captain: break;
    }
    // Bareheaded, without gear and in short sleeves.
    return {};
}

}  // namespace cricket::content
