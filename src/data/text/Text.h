#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cricket {

/// Keeps empty pieces: "1|2|" gives "1", "2" and ""; the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);

/// The reverse of `split`.
std::string join(const std::vector<std::string>& pieces, char separator);

// ASCII letters only, whatever the locale.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

}  // namespace cricket
