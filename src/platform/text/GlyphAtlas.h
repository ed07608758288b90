#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "platform/gl/GlObject.h"

namespace cricket::platform {

class Typeface;

/// Where a glyph is drawn, in pixels from the pen with y up, and where the atlas keeps it. Blank if `low == high`.
struct Glyph {
    glm::vec2 low{}, high{};
    glm::vec2 uvLow{}, uvHigh{};
};

/// One texture holding the glyphs in use, each drawn at the size it is shown.
class GlyphAtlas {
public:
    static constexpr int kLargestEmPixels = 256;

    GlyphAtlas();

    /// A glyph that finds no room is blank until the atlas is next emptied.
    const Glyph& glyph(Typeface& typeface, char32_t letter, int emPixels, int phase);
    GLuint texture() const { return texture_.name(); }

    /// Forgets every glyph if room is running short. Call it between frames, when no batch refers to any.
    void emptyIfCrowded();

private:
    Glyph add(Typeface& typeface, char32_t letter, int emPixels, int phase);

    GlTexture texture_;
    std::unordered_map<const Typeface*, std::unordered_map<std::uint64_t, Glyph>> glyphs_;
    glm::ivec2 cursor_{};
    int shelfHeight_ = 0;
};

}  // namespace cricket::platform
