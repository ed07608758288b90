#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Label.h"

namespace cricket::platform {

struct StyledLetter {
    char32_t code;
    Font font;
    Color color;
};

/// Decodes UTF-8 and, in a rich style, obeys its tags. Anything that isn't a known tag is shown as it stands, and a
/// byte that isn't UTF-8 as a question mark.
std::vector<StyledLetter> readLetters(std::string_view text, const TextStyle& style);

}  // namespace cricket::platform
