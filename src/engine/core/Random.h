#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace cricket {

/// A seeded generator with its own distributions: those of the standard library differ from one library to the next.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` up to but not including `high`; `low` when the range is empty. With the bounds
    /// reversed it counts down from `low`, and `high` is still left out.
    int range(int low, int high);
    /// A real number between the two bounds, in either order.
    float uniform(float a, float b);
    bool chance(float probability) { return uniform(0, 1) < probability; }

    /// `items` must not be empty.
    template <class Items>
    auto pick(const Items& items) {
        return std::begin(items)[range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[range(0, last + 1)]);
        }
    }

    std::uint64_t next();

private:
    std::uint64_t state_;
};

/// For everything that can change a match.
Random& playRandom();
/// For what is only seen or heard, so that drawing never changes a match.
Random& looksRandom();

}  // namespace cricket
