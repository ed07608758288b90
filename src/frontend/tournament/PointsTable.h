#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cricket {

/// What one side made in a match. Overs are a plain fraction: 15 balls are 2.5.
struct TeamInnings {
    int team = 0;
    int runs = 0;
    float overs = 0;
};

/// One team's record in a round robin.
struct TableRow {
    int played = 0;
    int won = 0;
    int lost = 0;
    int tied = 0;
    int noResult = 0;
    int points = 0;
    /// As shown, and as compared when sorting: "+0.412", "0" or "-1.250".
    std::string netRunRate = "0";
    int runsScored = 0;
    float oversFaced = 0;
    int runsConceded = 0;
    float oversBowled = 0;

    bool operator==(const TableRow&) const = default;
};

/// A row for each team, in team order. Stored as the rows' eleven fields joined by "&", each row followed by "|".
class PointsTable {
public:
    static constexpr int PointsWin = 2;
    static constexpr int PointsDraw = 1;

    explicit PointsTable(int teamCount) : rows_(static_cast<std::size_t>(teamCount)) {}

    /// None when there are too few rows or one of them doesn't add up.
    static std::optional<PointsTable> parse(std::string_view text, int teamCount);
    std::string text() const;

    int teamCount() const { return static_cast<int>(rows_.size()); }
    const TableRow& row(int team) const { return rows_.at(static_cast<std::size_t>(team)); }
    int matchesBooked() const;

    /// Books one match: points for the higher score, and both net run rates.
    void SavePlayerDetails(const TeamInnings& a, const TeamInnings& b);
    /// Book a match of which only the result is known.
    void bookWin(int winner, int loser);
    void bookTie(int team, int otherTeam);

    /// The teams from the top down: by points, then by net run rate, then by index.
    std::vector<int> SortPointsTable() const;

private:
    TableRow& rowOf(int team) { return rows_.at(static_cast<std::size_t>(team)); }

    std::vector<TableRow> rows_;
};

}  // namespace cricket
