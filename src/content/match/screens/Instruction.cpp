/*
 * Picks an instruction's wording for the device and turns its brackets into bold gold rich text.
 */
#include "content/match/screens/Instruction.h"

#include "content/kit/Theme.h"
#include "engine/Device.h"

namespace cricket::content {
namespace {

constexpr float kLetterWidthPerSize = 0.48F;

std::string_view wordingOf(const Instruction& instruction) {
    return device().info().handheld ? instruction.byTouch : instruction.byMouseAndKeys;
}

}  // namespace

std::string Instruction::text() const {
    std::string rich;
    // Goes byte by byte, which leaves arrows such as ← whole, since no byte of a longer UTF-8
    // character equals a bracket.
    for (const char letter : wordingOf(*this)) {
        if (letter == '[') {
            rich += "<b><color=" + toHtml(theme::kGold) + ">";
        } else if (letter == ']') {
            rich += "</color></b>";
        } else {
            rich += letter;
        }
    }
    return rich;
}

float Instruction::widthPerSize() const {
    // Counts bytes, brackets included, so the estimate errs on the wide side.
    return static_cast<float>(wordingOf(*this).size()) * kLetterWidthPerSize;
}

TextStyle instructionStyle(float size) {
    TextStyle style = theme::text(size, theme::kText);
    // Without this the tags would appear as text.
    style.rich = true;
    return style;
}

}  // namespace cricket::content
