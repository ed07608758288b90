/*
 * Paints the single texture of a figure and tells where each patch lies in it. The kit and the
 * looks become a list of blanks, which is filled into each drawing before it is rasterised and
 * copied to its place; the flat colours follow as swatches. Painting and lookup share the same
 * table and sizes, so a picture moved in the table moves in both. The order of Patch ties them
 * together: its first values index the table, and the later ones count swatches from the left.
 */
#include "content/players/paint/Atlas.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "data/teams/JerseyHolder.h"
#include "engine/storage/Resources.h"

namespace cricket::content {
namespace {

constexpr int kAtlasPixels = 512;
/// Each picture's edge is repeated this far, or its neighbours would tint it from a distance.
constexpr int kGutterPixels = 8;
constexpr int kBytesPerPixel = 4;
// The seven swatches fill x from 0 to 224 and y from 480 to 512, just under the shoe and left of
// the bat, which starts at 320. An eleventh swatch would run into the bat.
constexpr int kSwatchPixels = 32;
constexpr Color kLinen = rgb(0xF6F4EC);
constexpr Color kSteel = rgb(0xB9C0C8);

/// In pixels, gutter included.
struct Picture {
    const char* path;
    int left, top, width, height;
};

// In the order of `Patch`.
constexpr std::array<Picture, 7> kPictures{{
    {"art/players/head.svg", 0, 0, 320, 176},
    {"art/players/shirt.svg", 0, 176, 320, 192},
    {"art/players/arm.svg", 320, 0, 96, 176},
    {"art/players/leg.svg", 416, 0, 96, 176},
    {"art/players/pad.svg", 320, 176, 192, 192},
    {"art/players/bat.svg", 320, 368, 192, 144},
    {"art/players/shoe.svg", 0, 368, 128, 112},
}};

// Must follow the order of ShirtPattern, whose value showOnly uses as an index; a name out of
// place would show another pattern's group.
constexpr std::array<std::string_view, 8> kPatternNames{"Sash",      "Hoops",      "Stripes",   "Chevron",
                                                        "Shoulders", "SidePanels", "ChestBand", "Fade"};
// Must follow the order of the beard choices, for the same reason.
constexpr std::array<std::string_view, 4> kBeardNames{"Shaven", "Stubble", "Moustache", "Beard"};

/// The pictures name their size, their colours and the groups that may be left out, as "{name}".
using Blanks = std::vector<std::pair<std::string_view, std::string>>;

// Writes a blank for each group, hidden ones included, so that none is left unfilled in a drawing.
// With the patterns, choice 2 makes Stripes "inline" and the other seven "none"; a choice past the
// end hides them all.
template <class Choice, std::size_t Count>
void showOnly(Choice choice, const std::array<std::string_view, Count>& groups, Blanks& blanks) {
    for (std::size_t i = 0; i < Count; ++i) {
        blanks.emplace_back(groups[i], i == static_cast<std::size_t>(choice) ? "inline" : "none");
    }
}

Blanks blanksFor(const Kit& kit, const Looks& looks, bool longSleeves) {
    const Color skin = rgb(looks.skin);
    // The Shoulders pattern carries its second colour on down the sleeves; with any other pattern
    // they match the shirt's main colour.
    const Color sleeve = rgb(kit.pattern == ShirtPattern::Shoulders ? kit.secondary : kit.primary);
    Blanks blanks{
        {"primary", toHtml(rgb(kit.primary))},
        {"secondary", toHtml(rgb(kit.secondary))},
        {"trim", toHtml(rgb(kit.trim))},
        {"trousers", toHtml(rgb(kit.trousers))},
        {"sleeve", toHtml(sleeve)},
        {"linen", toHtml(kLinen)},
        {"skin", toHtml(skin)},
        {"shade", toHtml(skin * Color{0.62F, 0.5F, 0.46F})},
        {"lips", toHtml(skin * Color{0.84F, 0.64F, 0.66F})},
        {"hair", toHtml(rgb(looks.hair))},
        {"LongSleeves", longSleeves ? "inline" : "none"},
    };
    showOnly(kit.pattern, kPatternNames, blanks);
    showOnly(looks.beard, kBeardNames, blanks);
    return blanks;
}

// Replaces every occurrence of each blank. Names that the drawing doesn't use are passed over, and
// names that the list lacks stay in the text, braces and all.
std::string filledIn(std::string document, const Blanks& blanks) {
    for (const auto& [name, value] : blanks) {
        const std::string blank = "{" + std::string(name) + "}";
        // The search resumes at the start of the inserted value, so a value must not contain its
        // own blank, or the loop would never end. Colours, sizes and display words don't.
        for (auto at = document.find(blank); at != std::string::npos; at = document.find(blank, at)) {
            document.replace(at, blank.size(), value);
        }
    }
    return document;
}

// The blanks come by value because each picture adds its own size. In a shared list the first
// picture's width and height would be filled into all the later ones.
void paintPicture(Painter& painter, const Picture& place, Blanks blanks, Bitmap& atlas) {
    const int width = place.width - 2 * kGutterPixels;
    const int height = place.height - 2 * kGutterPixels;
    // A drawing that states the size it is wanted at is rasterised only once.
    blanks.insert(blanks.end(), {{"width", std::to_string(width)}, {"height", std::to_string(height)}});
    const Bitmap picture = painter.svg(filledIn(resources().text(place.path).value_or(""), blanks), width, height);
    // The copy below indexes by the expected size, so a picture of another size is skipped and its
    // place in the atlas stays as it was.
    if (picture.width != width || picture.height != height) return;

    for (int y = 0; y < place.height; ++y) {
        // Clamping is what repeats the edge. For the head, 176 pixels high with 160 of drawing, y
        // from 0 to 7 reads row 0 and y from 168 to 175 reads row 159.
        const int row = std::clamp(y - kGutterPixels, 0, height - 1);
        for (int x = 0; x < place.width; ++x) {
            const int column = std::clamp(x - kGutterPixels, 0, width - 1);
            std::copy_n(&picture.rgba[kBytesPerPixel * (row * width + column)], kBytesPerPixel,
                        &atlas.rgba[kBytesPerPixel * ((place.top + y) * kAtlasPixels + place.left + x)]);
        }
    }
}

/// The swatches lie in a row along the bottom edge.
void paintSwatch(Patch patch, Color color, Bitmap& atlas) {
    // Undoes areaOf, which gives a swatch's centre: for Skin, (16, 496) less 16 is the corner (0,
    // 480). It holds for flat colours only, since a picture's area starts at its gutter's inner
    // edge.
    const Vec2 corner = areaOf(patch).min * float{kAtlasPixels} - kSwatchPixels / 2.F;
    atlas.blend(static_cast<int>(corner.x), static_cast<int>(corner.y), Bitmap(kSwatchPixels, kSwatchPixels, color));
}

}  // namespace

Rect areaOf(Patch patch) {
    const auto index = static_cast<std::size_t>(patch);
    // Patches past the table are swatches. Hair, at index 8, is column 1, with its centre at x =
    // 48 and y = 496.
    if (index >= kPictures.size()) {
        const auto column = static_cast<float>(index - kPictures.size());
        const Vec2 centre{(column + 0.5F) * kSwatchPixels, kAtlasPixels - kSwatchPixels / 2};
        return {centre / float{kAtlasPixels}, centre / float{kAtlasPixels}};
    }
    const Picture& picture = kPictures[index];
    const Vec2 corner{picture.left, picture.top};
    const Vec2 size{picture.width, picture.height};
    const Vec2 gutter{kGutterPixels};
    // The gutter is left out, so the head, 320 pixels wide, spans 8/512 to 312/512 across.
    return {(corner + gutter) / float{kAtlasPixels}, (corner + size - gutter) / float{kAtlasPixels}};
}

Bitmap paintAtlas(Painter& painter, const Kit& kit, const Looks& looks, bool longSleeves) {
    Bitmap atlas(kAtlasPixels, kAtlasPixels);
    const Blanks blanks = blanksFor(kit, looks, longSleeves);
    for (const Picture& picture : kPictures) paintPicture(painter, picture, blanks, atlas);

    paintSwatch(Patch::Skin, rgb(looks.skin), atlas);
    paintSwatch(Patch::Hair, rgb(looks.hair), atlas);
    paintSwatch(Patch::Primary, rgb(kit.primary), atlas);
    paintSwatch(Patch::Secondary, rgb(kit.secondary), atlas);
    paintSwatch(Patch::Trim, rgb(kit.trim), atlas);
    paintSwatch(Patch::Linen, kLinen, atlas);
    paintSwatch(Patch::Steel, kSteel, atlas);
    return atlas;
}

}  // namespace cricket::content
