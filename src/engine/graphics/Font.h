#pragma once

namespace cricket {

enum class Font {
    /// Bebas Neue: capitals only, for headings and scores.
    Display,
    /// Inter.
    Text,
    TextBold,
};

}  // namespace cricket
