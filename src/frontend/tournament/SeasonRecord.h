#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cricket {

/// The user's own matches of a round robin. Stored as five fields joined by "|": the stage, the team, the number of
/// matches played, the winners each followed by "$", and the result lines each followed by "&".
struct SeasonRecord {
    static constexpr int kNoWinner = -1;

    struct Match {
        int winner = kNoWinner;
        std::string result;

        bool operator==(const Match&) const = default;
    };

    int myTeam = 0;
    std::vector<Match> matches;
    /// The world cup marks a place in the quarter-finals by counting one match more than was played.
    bool throughToKnockouts = false;

    int played() const { return static_cast<int>(matches.size()); }

    /// None when the text is cut short, disagrees with itself or names a team that doesn't exist.
    static std::optional<SeasonRecord> parse(std::string_view text, int teamCount);
    std::string text() const;

    bool operator==(const SeasonRecord&) const = default;
};

}  // namespace cricket
