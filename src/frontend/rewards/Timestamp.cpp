/*
 * Converts between Unix seconds and the stored tick text; timestampText sets the top bit, so its
 * text is a negative number, and parseTimestamp masks the top two bits off before converting back.
 */
#include "frontend/rewards/Timestamp.h"

#include <charconv>
#include <limits>

namespace cricket {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr Timestamp kEndOf9999 = 253'402'300'799;
constexpr std::int64_t kLocalTimeBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

}  // namespace

std::string timestampText(Timestamp time) {
    return std::to_string(((time + kSecondsBefore1970) * kTicksPerSecond) | kLocalTimeBit);
}

std::optional<Timestamp> parseTimestamp(std::string_view text) {
    std::int64_t bits = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, bits);
    const Timestamp time = (bits & kTickBits) / kTicksPerSecond - kSecondsBefore1970;
    // Text with no number leaves `bits` at 0, the same as a stored "0"; both come out before 1970
    // and give none.
    if (error != std::errc{} || stop != end || time < 0 || time > kEndOf9999) return std::nullopt;
    return time;
}

}  // namespace cricket
