#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>
#include <glm/vec2.hpp>

namespace cricket::platform {

/// How much of each pixel a glyph covers, top row first.
struct GlyphPicture {
    glm::ivec2 size{};
    glm::ivec2 corner{};  ///< From the pen on the baseline to the top left corner, y up.
    std::vector<std::uint8_t> coverage;
};

/// One font file. Its measures are in ems, so a text breaks at the same places in a window of any size.
class Typeface {
public:
    /// Small text is placed to this fraction of a pixel, which keeps its spacing even.
    static constexpr int kPhases = 3;

    /// Throws PlatformError if the file can't be read.
    explicit Typeface(const std::string& path);

    float capHeight() const { return capHeight_; }
    float advance(char32_t letter);
    float kerning(char32_t left, char32_t right);

    /// Draws the letter `phase` / kPhases of a pixel to the right of the pen.
    GlyphPicture draw(char32_t letter, int emPixels, int phase);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };
    using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    static Face open(const std::string& path);
    float widthBetweenStems(std::u32string_view letters) const;

    Library library_;
    Face ruler_;
    Face pen_;
    float capHeight_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace cricket::platform
