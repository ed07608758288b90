#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/graphics/Font.h"
#include "engine/ui/Widget.h"

namespace cricket {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    Font font = Font::Text;
    /// The font's size in canvas units.
    float size = 22;
    Color color;
    Align align = Align::Centre;
    /// A single line is centred by the height of its capitals.
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = false;
    /// Reads <b>…</b> and <color=#RRGGBB>…</color>.
    bool rich = false;
    /// Extra room between letters, in canvas units.
    float tracking = 0;
    /// A drop shadow, for text that stands on the picture.
    Color shadow = kTransparent;
};

/// UTF-8 text. What doesn't fit the rectangle is shrunk until it does, never clipped.
class Label : public Widget {
public:
    Label(Placement placement, std::string text, TextStyle style)
        : Widget(placement), style(style), text_(std::move(text)) {}

    TextStyle style;

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }
    void setColor(Color color) { style.color = color; }

private:
    std::string text_;
};

}  // namespace cricket
