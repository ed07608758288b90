#pragma once

#include <string_view>

#include "data/xml/XMLNode.h"

namespace cricket {

/// Reads the XML that the game ships and stores. Stored texts rely on its quirks, so a library can't stand in:
/// entities are not decoded, an end tag closes the innermost element whatever its name, either kind of quote ends a
/// value, only a space separates the parts of a tag, and "/>" closes an element only after a space has ended its name.
struct XMLParser {
    XMLParser() = delete;

    /// Far deeper than any of the game's documents, and shallow enough to free the tree without exhausting the stack.
    static constexpr std::size_t kMaxDepth = 256;

    /// Makes the best of malformed text. Throws `XMLError` only for closing more elements than were opened and for
    /// nesting deeper than `kMaxDepth`.
    static XMLNode Parse(std::string_view content);
};

}  // namespace cricket
