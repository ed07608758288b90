#include "match/simulation/DeliveryPhase.h"

#include <array>

namespace cricket {

ShotSector sectorOf(float degrees) {
    using enum ShotSector;
    constexpr std::array kAnticlockwise{SquareLeg, FineLeg, Defence, ThirdMan, Point, Cover, Straight, MidWicket};
    constexpr float kWidth = 45;

    if (degrees == 0) return Defence;
    if (!(degrees > 0 && degrees < 360)) return None;
    return kAnticlockwise[static_cast<std::size_t>(degrees / kWidth + 0.5F) % kAnticlockwise.size()];
}

}  // namespace cricket
