#pragma once

#include <string_view>

namespace cricket {

/// Stored counters of the wear on the user's kit. No screen uses them yet. An `index` runs from 1 to `kCount`; any
/// other throws `std::out_of_range`.
struct KitTable {
    KitTable() = delete;

    static constexpr int kCount = 5;

    /// Also the counter's preference key.
    static std::string_view KitName(int index);

    /// Counts one more, except in practice.
    static void SetKitValues(int index);
    static void ResetAmount(int index);
};

}  // namespace cricket
