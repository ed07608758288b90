/*
 * Paints two bays of seated spectators, side by side, as one SVG turned into a bitmap. Rows are
 * laid from the top down, each bay's aisle first and then its seats, and later shapes cover
 * earlier ones. All chance comes from one seeded generator passed down through the rows, so the
 * order of the draws is part of the picture.
 */
#include "content/ground/Crowd.h"

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace cricket::ground {

namespace {

constexpr int kWidth = 1536;
constexpr int kHeight = 512;
constexpr int kRows = 16;
constexpr int kSeatsPerBay = 23;
constexpr float kBayWidth = kWidth / 2.F;
constexpr float kAisleWidth = 44;
constexpr float kRowHeight = static_cast<float>(kHeight) / kRows;
// The seats share what the aisle leaves: (768 - 44) / 23, or about 31.5 pixels each.
constexpr float kSeatWidth = (kBayWidth - kAisleWidth) / kSeatsPerBay;

// A colour listed twice has twice the chance of being picked.
constexpr std::uint32_t kShirts[] = {0xF2F2EE, 0xF2F2EE, 0xE9E2D0, 0xE2483C, 0xF28A2E, 0xF5C93F, 0x3B7BDD, 0x2B4C9B,
                                     0x58B7E8, 0x2EA36B, 0x8A55C9, 0xEE7FA8, 0x2A2F42, 0x2A2F42, 0x8791A6, 0x1FB0AE};
/// Supporters sit together: each bay leans toward one colour.
constexpr std::uint32_t kBayFavourites[] = {0xF0692F, 0x3B7BDD};
constexpr std::uint32_t kSkins[] = {0xF0C8A0, 0xDDA87C, 0xC48A5C, 0xA06C44, 0x7A4E30, 0x5C3A24};
constexpr std::uint32_t kHair[] = {0x1B1512, 0x1B1512, 0x1B1512, 0x3C2718, 0x6B4423, 0xB98B4A, 0xB8B8B8, 0xFFFFFF};

std::string block(Vec2 corner, Vec2 size, Color color, float rounding = 0) {
    return fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{}" fill="{}"/>)", corner.x,
                       corner.y, size.x, size.y, rounding, toHtml(color));
}

std::string raisedArm(Vec2 shoulder, float lean, Color skin) {
    return fmt::format(R"(<path d="M{:.1f} {:.1f}l{:.1f} -21" stroke="{}" stroke-width="4.5" stroke-linecap="round"/>)",
                       shoulder.x, shoulder.y, lean, toHtml(skin));
}

/// `seat` is the middle of the row's front edge.
std::string spectator(Vec2 seat, Color favourite, Random& random) {
    const bool cheering = random.chance(0.13F);
    const Color shirt = random.chance(0.3F) ? favourite : rgb(random.pick(kShirts));
    const Color skin = rgb(random.pick(kSkins));
    const Color hair = random.chance(0.22F) ? shirt : rgb(random.pick(kHair));
    const float sway = random.uniform(-3, 3);
    // Heights grow downward, so the neck is 22 to 27 above the row's front edge, or 31 to 36 for
    // someone cheering.
    const Vec2 neck = seat + Vec2{sway, -random.uniform(22, 27) - (cheering ? 9.F : 0.F)};

    std::string svg;
    if (cheering) svg += raisedArm(neck + Vec2{-10, 5}, -5, skin) + raisedArm(neck + Vec2{10, 5}, 5, skin);
    // The block rests on the raised hands: the arms end at 5 - 21 = -16 from the neck, and it
    // spans -38 to -16. About 4 spectators in 100 hold one, 0.13 times 0.3.
    if (cheering && random.chance(0.3F)) svg += block(neck + Vec2{-20, -38}, {40, 22}, shirt.shaded(1.1F), 2);
    // The darker body goes down first, with the lighter shirt over its top. It reaches 2 + 44 = 46
    // below the neck, past the row's front edge, where the next row is painted over it.
    svg += block(neck + Vec2{-13, 2}, {26, 44}, shirt.shaded(0.68F), 7);
    svg += block(neck + Vec2{-12, 0}, {22, 20}, shirt, 7);
    svg += block(neck + Vec2{-6.5F, -15}, {13, 12}, hair, 6);
    // Painted after the hair and starting 4.5 lower, which leaves a strip of hair showing above
    // the face.
    return svg + block(neck + Vec2{-5.5F, -10.5F}, {11, 12.5F}, skin, 5);
}

std::string row(float left, float front, Color favourite, Random& random) {
    constexpr Color kSeat = rgb(0x24418C);
    constexpr Color kStep = rgb(0xB4B8C2);
    // The whole step is laid in the dark shade, then its upper 55 percent, 17.6 of 32 pixels, is
    // covered with the light one.
    std::string svg = block({left, front - kRowHeight}, {kAisleWidth, kRowHeight}, kStep.shaded(0.72F)) +
                      block({left, front - kRowHeight}, {kAisleWidth, kRowHeight * 0.55F}, kStep);
    for (int i = 0; i < kSeatsPerBay; ++i) {
        // The half puts the seat in the middle of its share: the first is 44 + 15.7 = 59.7 from
        // the bay's left edge.
        const Vec2 seat{left + kAisleWidth + kSeatWidth * (static_cast<float>(i) + 0.5F), front};
        svg += block(seat + Vec2{-13, -19}, {26, 24}, kSeat, 5);
        if (random.chance(0.93F)) svg += spectator(seat, favourite, random);
    }
    return svg;
}

}  // namespace

Bitmap paintCrowd(Painter& painter) {
    // The fixed seed gives the same crowd on each call. One more draw anywhere would change
    // everybody painted after it.
    Random random{7};
    std::string svg = fmt::format(R"(<svg viewBox="0 0 {0} {1}" width="{0}" height="{1}">)", kWidth, kHeight) +
                      block({0, 0}, {kWidth, kHeight}, rgb(0x222A42));
    // From the back, so that each row sits in front of the last.
    for (int i = 1; i <= kRows; ++i) {
        // The left edge moves on with the favourite colour: the first bay starts at 0 and the
        // second at 768.
        for (float left = 0; const std::uint32_t favourite : kBayFavourites) {
            svg += row(left, kRowHeight * static_cast<float>(i), rgb(favourite), random);
            left += kBayWidth;
        }
    }
    return painter.svg(svg + "</svg>", kWidth, kHeight);
}

}  // namespace cricket::ground
