#pragma once

#include <array>
#include <span>

#include "frontend/tournament/Fixture.h"
#include "frontend/tournament/PointsTable.h"

namespace cricket {

class Random;
struct TeamInfo;

/// Decides the matches that the user doesn't play.
class FixtureSimulator {
public:
    /// Whatever the length of the user's own matches.
    static constexpr int kOvers = 20;

    FixtureSimulator(std::span<const TeamInfo> teams, Random& random) : teams_(teams), random_(random) {}
    /// On the loaded teams and the generator for play.
    static FixtureSimulator ofGame();

    /// A round-robin match, in which the team named first bats first. The lower `teamId` is the stronger side.
    std::array<TeamInnings, 2> autoGenetrate(Fixture fixture) const;

    /// The winner of a play-off in stage 1 to 3: the better-ranked team, but for an upset between close rivals late
    /// on. Between equals, the team named first.
    int AutoGenerate(Fixture fixture, int stage) const;

private:
    TeamInnings setTarget(Fixture fixture) const;
    TeamInnings chase(Fixture fixture, int target) const;
    int idOf(int team) const;

    std::span<const TeamInfo> teams_;
    Random& random_;
};

}  // namespace cricket
