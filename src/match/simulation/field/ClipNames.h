#pragma once

#include <array>
#include <string_view>

#include "data/MatchTerms.h"

/// The clips that more than one part of the play has to name.
namespace cricket::clips {

constexpr std::string_view kBatsmanIdle = "Morvesh_BatsmanIdle";
constexpr std::string_view kBatsmanTapping = "Morvesh_BatsmanTapLoop";
constexpr std::string_view kRunnerIdle = "Morvesh_RunnerIdle";
constexpr std::array<std::string_view, 5> kWarmUps{"warmUp1", "warmUp2", "warmUp3", "warmUp4", "warmUp5"};

constexpr std::string_view runUp(BowlerKind kind) {
    if (kind == BowlerKind::Fast) return "Drovane_fastPaceBowling01";
    return kind == BowlerKind::Medium ? "Drovane_mediumPaceBowling01" : "Drovane_spinPaceBowling01";
}

/// At the top of his run.
constexpr std::string_view bowlerIdle(BowlerKind kind) {
    if (kind == BowlerKind::Fast) return "Drovane_fastIdle";
    return kind == BowlerKind::Medium ? "Drovane_mediumIdle" : "Drovane_spinIdle";
}

}  // namespace cricket::clips
