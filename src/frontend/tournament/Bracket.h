#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/tournament/Fixture.h"

namespace cricket {

/// The teams drawn into one knockout round so far: places 0 and 1 meet, then 2 and 3, and so on. Stored as pairings
/// joined by "|", such as "3-7|1-", where the last may still wait for its second team.
struct KnockoutRound {
    std::vector<int> teams;

    int size() const { return static_cast<int>(teams.size()); }
    bool has(int team) const;
    /// None until both of its teams are known.
    std::optional<Fixture> pairing(int index) const;

    /// Only the first two teams of a pairing count.
    static std::optional<KnockoutRound> parse(std::string_view text, int teamCount);
    std::string text() const;

    bool operator==(const KnockoutRound&) const = default;
};

/// Three knockout rounds and how far they have come. Stored as "stage&team&match&round#round#final".
struct Bracket {
    static constexpr int kFirstStage = 1;
    static constexpr int kSecondStage = 2;
    static constexpr int kFinalStage = 3;

    int stage = kFirstStage;
    int myTeam = 0;
    int matchIndex = 0;  ///< Within the stage.
    std::array<KnockoutRound, 3> rounds;

    KnockoutRound& round(int ofStage) { return rounds.at(static_cast<std::size_t>(ofStage - kFirstStage)); }
    const KnockoutRound& round(int ofStage) const { return rounds.at(static_cast<std::size_t>(ofStage - kFirstStage)); }

    static std::optional<Bracket> parse(std::string_view text, int teamCount);
    std::string text() const;

    bool operator==(const Bracket&) const = default;
};

}  // namespace cricket
