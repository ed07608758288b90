#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as they are stored and shown: the same in every locale.
namespace cricket {

/// None unless the whole text, spaces around it aside, is a decimal integer that fits.
std::optional<int> parseInt(std::string_view text);

/// None unless the whole text, spaces around it aside, is a finite number.
std::optional<float> parseFloat(std::string_view text);

/// The shortest decimal that reads back as `value`, never with an exponent: "0.5", "1".
std::string decimalText(float value);

/// Completed overs and the balls of the next: 14 balls are "2.2", 12 are "2.0".
std::string oversText(int balls);

/// As `parseFloat`, to the full precision of a stored number such as "9999999999".
std::optional<double> parseDouble(std::string_view text);

/// `count` plus `change`, held between 0 and the largest `int`.
int addToCount(int count, int change);

}  // namespace cricket
