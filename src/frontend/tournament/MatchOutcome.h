#pragma once

#include <string>
#include <string_view>

namespace cricket {

/// How a finished match stands, seen from the user's side.
struct MatchOutcome {
    struct Total {
        int team = 0;  ///< In `GameController::TeamList`.
        int runs = 0;
        int wickets = 0;
        int balls = 0;
    };

    /// A side that batted first wins by runs, a chasing side by the wickets it has left.
    struct Margin {
        int count = 0;
        bool inRuns = true;

        /// "1 run", "7 wickets".
        std::string text() const;
    };

    static constexpr int kAllOut = 10;
    /// A tie's line on the cards of the league and the world cup.
    static constexpr std::string_view kTiedText = "MATCH  TIED";

    Total mine;
    Total theirs;
    bool meFirstBatting = true;
    int overs = 0;  ///< Of each innings.

    /// From the records of the two teams that have just played.
    static MatchOutcome current();

    bool won() const { return mine.runs > theirs.runs; }
    bool lost() const { return mine.runs < theirs.runs; }
    bool tied() const { return mine.runs == theirs.runs; }

    // In a knockout match a tie takes the user on.
    int teamWon() const { return lost() ? theirs.team : mine.team; }
    Margin margin(int wicketsInAnInnings = kAllOut) const;
    /// The line on a fixture's card: "You WON by 12 runs.", "KES WON by 3 wickets.", or `kTiedText`.
    std::string resultText(const std::string& opponentAbbreviation) const;

    /// For the net run rate: a side that was bowled out counts as having used all its overs.
    float oversFaced(const Total& side) const;
};

}  // namespace cricket
