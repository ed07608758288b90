/*
 * Adds results to the teams' rows, ranks them, and turns the table to text and back. `addResult`
 * takes each result, whether or not the scores are known, so that played and points follow from
 * the counts; `parseRow` rejects a row where they don't. Writing and reading both go through
 * `forEachField`, which keeps the two formats alike.
 */
#include "frontend/tournament/PointsTable.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "data/text/Numbers.h"
#include "data/text/Text.h"

namespace cricket {
namespace {

/// Far beyond any season, and small enough that adding to a figure can't overflow.
constexpr int kLargestFigure = 1'000'000;

/// The stored order, for both writing and reading.
template <class Row, class Visit>
void forEachField(Row& row, Visit visit) {
    // Changing this order makes tables already stored unreadable or misread.
    for (auto* count : {&row.played, &row.won, &row.lost, &row.tied, &row.noResult, &row.points}) visit(*count);
    visit(row.netRunRate);
    visit(row.runsScored);
    visit(row.oversFaced);
    visit(row.runsConceded);
    visit(row.oversBowled);
}

std::string fieldText(int count) {
    return std::to_string(count);
}

std::string fieldText(float overs) {
    return decimalText(overs);
}

std::string fieldText(const std::string& rate) {
    return rate;
}

std::optional<float> rateValue(std::string_view rate) {
    // `rateText` writes a plus sign, which is taken off here: "+0.412" is read as 0.412.
    return parseFloat(rate.starts_with('+') ? rate.substr(1) : rate);
}

bool readField(const std::string& text, int& count) {
    count = parseInt(text).value_or(-1);
    return count >= 0 && count <= kLargestFigure;
}

bool readField(const std::string& text, float& overs) {
    overs = parseFloat(text).value_or(-1);
    return overs >= 0 && overs <= kLargestFigure;
}

// The rate is kept as text, but it must be a number, as `SortPointsTable` dereferences the parsed
// value without a test.
bool readField(const std::string& text, std::string& rate) {
    rate = text;
    return rateValue(text).has_value();
}

int pointsOf(const TableRow& row) {
    return row.won * PointsTable::PointsWin + row.tied * PointsTable::PointsDraw;
}

std::optional<TableRow> parseRow(std::string_view text) {
    const std::vector<std::string> fields = split(text, '&');
    TableRow row;
    std::size_t next = 0;
    bool sound = true;
    // After the first bad or missing field, `sound` stops any more from being read, and `next`
    // can't run past the end. Fields beyond the eleventh are ignored.
    forEachField(row, [&](auto& field) { sound = sound && next < fields.size() && readField(fields[next++], field); });
    // With 3 won, 1 lost and 1 tied, only 5 played and 7 points will do. `noResult` isn't part of
    // the sum.
    if (!sound || row.played != row.won + row.lost + row.tied || row.points != pointsOf(row)) return std::nullopt;
    return row;
}

std::string rateText(const TableRow& row) {
    // 160 runs in 20 overs against 150 in 20 is 8 - 7.5, shown as "+0.500". Both overs must be
    // above zero.
    const float rate =
        static_cast<float>(row.runsScored) / row.oversFaced - static_cast<float>(row.runsConceded) / row.oversBowled;
    return rate == 0 ? "0" : fmt::format("{:+.3f}", rate);
}

void addResult(TableRow& row, int TableRow::*result) {
    ++row.played;
    ++(row.*result);
    row.points = pointsOf(row);
}

void addMatch(TableRow& row, const TeamInnings& own, const TeamInnings& against) {
    row.runsScored += own.runs;
    row.oversFaced += own.overs;
    row.runsConceded += against.runs;
    row.oversBowled += against.overs;
    // Worked out from the season's totals, not averaged over matches, so the four sums come first.
    row.netRunRate = rateText(row);
    if (own.runs == against.runs) {
        addResult(row, &TableRow::tied);
    } else {
        addResult(row, own.runs > against.runs ? &TableRow::won : &TableRow::lost);
    }
}

}  // namespace

std::optional<PointsTable> PointsTable::parse(std::string_view text, int teamCount) {
    const std::vector<std::string> entries = split(text, '|');
    PointsTable table(teamCount);
    // Each row ends in "|", so splitting ten rows gives eleven entries, the last one empty.
    if (entries.size() <= table.rows_.size()) return std::nullopt;
    for (std::size_t team = 0; team < table.rows_.size(); ++team) {
        const std::optional<TableRow> row = parseRow(entries[team]);
        if (!row) return std::nullopt;
        table.rows_[team] = *row;
    }
    return table;
}

std::string PointsTable::text() const {
    std::string text;
    for (const TableRow& row : rows_) {
        std::vector<std::string> fields;
        forEachField(row, [&fields](const auto& field) { fields.push_back(fieldText(field)); });
        text += join(fields, '&') + '|';
    }
    return text;
}

int PointsTable::matchesBooked() const {
    int appearances = 0;
    for (const TableRow& row : rows_) appearances += row.played;
    // A match raises `played` in two rows.
    return appearances / 2;
}

void PointsTable::SavePlayerDetails(const TeamInnings& a, const TeamInnings& b) {
    addMatch(rowOf(a.team), a, b);
    addMatch(rowOf(b.team), b, a);
}

// Runs, overs and net run rate stay as they were.
void PointsTable::bookWin(int winner, int loser) {
    addResult(rowOf(winner), &TableRow::won);
    addResult(rowOf(loser), &TableRow::lost);
}

void PointsTable::bookTie(int team, int otherTeam) {
    addResult(rowOf(team), &TableRow::tied);
    addResult(rowOf(otherTeam), &TableRow::tied);
}

std::vector<int> PointsTable::SortPointsTable() const {
    const auto standing = [this](int team) { return std::pair{row(team).points, *rateValue(row(team).netRunRate)}; };
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // The strict comparison in a stable sort leaves equal teams in index order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return standing(a) > standing(b); });
    return order;
}

}  // namespace cricket
