#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

/// The one look of every screen: deep navy panels, a hot accent, gold for coins. Sizes are canvas units.
namespace cricket::theme {

inline constexpr Color kNight = rgb(0x060D21);
inline constexpr Color kNavy = rgb(0x0C1838);
inline constexpr Color kNavyMid = rgb(0x152755);
inline constexpr Color kNavyLight = rgb(0x233C7A);
inline constexpr Color kLine = rgb(0x8FB0FF, 0.2F);

inline constexpr Color kAccent = rgb(0xFF4D3A);
inline constexpr Color kAccentLight = rgb(0xFF8038);
inline constexpr Color kGold = rgb(0xFFC53D);
inline constexpr Color kGoldDark = rgb(0xF09A16);
inline constexpr Color kGood = rgb(0x2CC878);
inline constexpr Color kBad = rgb(0xE8334A);
inline constexpr Color kInfo = rgb(0x3D9BFF);

inline constexpr Color kText = rgb(0xFFFFFF);
inline constexpr Color kTextSoft = rgb(0xC5D2F0);
inline constexpr Color kTextMuted = rgb(0x8C9DC9);
inline constexpr Color kTextShadow = rgb(0x000000, 0.55F);

inline constexpr float kButtonHeight = 64;
inline constexpr float kMargin = 24;
inline constexpr float kGap = 12;
inline constexpr float kCorner = 14;
/// The lean of every broadcast band.
inline constexpr float kSlant = 0.22F;

/// Bebas Neue, for headings, scores and buttons. Its capitals are 0.7 of the size.
constexpr TextStyle display(float size, Color color = kText, Align align = Align::Centre) {
    return {.font = Font::Display, .size = size, .color = color, .align = align, .tracking = size * 0.02F};
}
constexpr TextStyle text(float size = 20, Color color = kTextSoft, Align align = Align::Centre) {
    return {.font = Font::Text, .size = size, .color = color, .align = align};
}
constexpr TextStyle bold(float size = 20, Color color = kText, Align align = Align::Centre) {
    return {.font = Font::TextBold, .size = size, .color = color, .align = align};
}
/// Small spaced lettering over a figure or a column.
constexpr TextStyle caption(Color color = kTextMuted, Align align = Align::Centre) {
    return {.font = Font::TextBold, .size = 14, .color = color, .align = align, .tracking = 1};
}
constexpr TextStyle paragraph(float size = 22, Align align = Align::Centre) {
    return {.font = Font::Text, .size = size, .color = kTextSoft, .align = align, .wraps = true};
}
/// For text that stands on the picture with no panel behind it.
constexpr TextStyle shadowed(TextStyle style) {
    style.shadow = kTextShadow;
    return style;
}

/// A card that holds a screen's content.
inline constexpr PanelStyle kCard{.fill = kNavyMid.withAlpha(0.97F),
                                  .fillEnd = kNavy.withAlpha(0.97F),
                                  .cornerRadius = kCorner,
                                  .borderWidth = 1.5F,
                                  .border = kLine,
                                  .shadow = 18};
/// A darker hollow within a card.
inline constexpr PanelStyle kWell{.fill = kNight.withAlpha(0.55F), .cornerRadius = 10};
/// A small plate over the play, which shows through.
inline constexpr PanelStyle kGlass{
    .fill = kNavy.withAlpha(0.82F), .cornerRadius = 10, .borderWidth = 1, .border = kLine};

constexpr PanelStyle flat(Color fill, float cornerRadius = 0) {
    return {.fill = fill, .cornerRadius = cornerRadius};
}
/// A disc, or a pill when it is wider than tall.
constexpr PanelStyle round(Color fill) {
    return flat(fill, 1000);
}
constexpr PanelStyle band(Color left, Color right) {
    return {.fill = left, .fillEnd = right, .gradient = Axis::Horizontal, .cornerRadius = 3, .slant = kSlant};
}
constexpr PanelStyle band(Color fill) {
    return band(fill, fill);
}
inline constexpr PanelStyle kAccentBand = band(kAccent, kAccentLight);
inline constexpr PanelStyle kNavyBand = band(kNavy.withAlpha(0.96F), kNavyMid.withAlpha(0.96F));

/// Navy or white, whichever reads on the colour.
constexpr Color inkOn(Color background) {
    return 0.3F * background.r + 0.59F * background.g + 0.11F * background.b > 0.62F ? kNavy : kText;
}

}  // namespace cricket::theme
