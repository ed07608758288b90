#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cricket {

/// Seconds since 1970 in UTC.
using Timestamp = std::int64_t;

/// The stored form: a 64-bit number in decimal whose low 62 bits count ticks of 100 ns since the year 1, and whose top
/// bit marks a local time.
std::string timestampText(Timestamp time);

/// None for anything but a time from 1970 to 9999.
std::optional<Timestamp> parseTimestamp(std::string_view text);

}  // namespace cricket
