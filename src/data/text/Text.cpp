/*
 * Splits and joins text at a separator, and changes case by shifting character codes, so bytes
 * outside the ASCII letters pass through unchanged.
 */
#include "data/text/Text.h"

#include <algorithm>

namespace cricket {
namespace {

std::string withAlphabetMoved(std::string_view text, char from, char to) {
    constexpr int kLetterCount = 26;
    std::string result(text);
    for (char& c : result) {
        // Keeps the letter's place in the alphabet: 'c' is 2 after 'a', so it becomes the
        // character 2 after 'A'.
        if (c >= from && c < from + kLetterCount) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // `<=` lets a start just past the last character give one more, empty piece. In "a|" the
    // second piece starts at 2, which is the size.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece with the same text as the first still
        // gets its separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string toUpper(std::string_view text) {
    return withAlphabetMoved(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return withAlphabetMoved(text, 'A', 'a');
}

}  // namespace cricket
