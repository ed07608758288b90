/*
 * Converts between numbers and text with the `<charconv>` functions, which ignore the locale. The
 * parsers share one path: trim, read, then insist that nothing is left over; the floating-point
 * ones also refuse values that aren't finite.
 */
#include "data/text/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/MatchTerms.h"

namespace cricket {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return "";
    // For " 12\n" the first kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 =
    // 2.
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trimmed(text);
    const char* const end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` stops without an error at the first character it can't use, so "12a" is caught
    // only by comparing `stop` with the end. Empty text and numbers out of range set `error`. A
    // leading "+" isn't accepted.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

template <class Number>
std::optional<Number> parseFinite(std::string_view text) {
    const std::optional<Number> value = parseWhole<Number>(text);
    // `from_chars` reads "inf" and "nan" successfully, so they have to be turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseFinite<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseFinite<double>(text);
}

std::string decimalText(float value) {
    std::array<char, 64> digits;  // The longest float takes 48.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

std::string oversText(int balls) {
    return std::to_string(balls / kBallsPerOver) + '.' + std::to_string(balls % kBallsPerOver);
}

int addToCount(int count, int change) {
    // The sum is made in 64 bits because it could overflow an `int` before the clamp. 3 and -5
    // give -2, which is held at 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + change, 0, std::numeric_limits<int>::max()));
}

}  // namespace cricket
