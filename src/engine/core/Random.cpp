#include "engine/core/Random.h"

namespace cricket {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

int Random::range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0) return low;
    const auto steps = static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(span > 0 ? span : -span));
    return static_cast<int>(span > 0 ? low + steps : low - steps);
}

float Random::uniform(float a, float b) {
    // As many bits as a float holds exactly.
    const float fraction = static_cast<float>(next() >> 40U) * 0x1p-24F;
    return a + (b - a) * fraction;
}

}  // namespace cricket
