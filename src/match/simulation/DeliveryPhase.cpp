/*
 * Sorts a heading into one of eight 45-degree sectors, each centred on a multiple of 45.
 */
#include "match/simulation/DeliveryPhase.h"

#include <array>
#include <cmath>

namespace cricket {

ShotSector sectorOf(float degrees) {
    using enum ShotSector;
    constexpr std::array kAnticlockwise{SquareLeg, FineLeg, Defence, ThirdMan, Point, Cover, Straight, MidWicket};
    constexpr float kWidth = 45;

    if (degrees == 0) return Defence;
    // Written as a negation so that NaN gives `None` too.
    if (!(degrees > 0 && degrees < 360)) return None;
    // 350 / 45 rounds to 8, which wraps round to `SquareLeg`.
    return kAnticlockwise[static_cast<std::size_t>(std::lround(degrees / kWidth)) % kAnticlockwise.size()];
}

}  // namespace cricket
