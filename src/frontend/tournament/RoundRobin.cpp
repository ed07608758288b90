/*
 * Walks a schedule in order, with the number of matches in the table as the only bookmark. Hence
 * each fixture must be booked once and in its turn: `playOtherFixtures` simulates up to the user's
 * next match, and `bookMyMatch` enters that one. The record keeps the user's results, the table
 * everybody's, and `load` takes a stored table only if the two agree.
 */
#include "frontend/tournament/RoundRobin.h"

#include <algorithm>

#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "frontend/tournament/FixtureSimulator.h"
#include "frontend/tournament/MatchOutcome.h"

namespace cricket {

RoundRobin::RoundRobin(const Format& format, int myTeam)
    : format_(&format), fixtures_(parseSchedule(format.schedule)), record_{.myTeam = myTeam}, table_(format.teamCount) {
    // Indices count from 0, so with ten teams a fixture naming team 10 is dropped.
    std::erase_if(fixtures_,
                  [&format](Fixture fixture) { return std::max(fixture.first, fixture.second) >= format.teamCount; });
}

Damage RoundRobin::load(const FixtureSimulator& simulator) {
    if (!preferences().hasKey(format_->recordKey)) return Damage::None;
    if (!loadRecord()) {
        // Set aside before the keys are erased. The table goes as well, since it can't tell the
        // user's single results.
        setAsideDamaged(format_->recordKey);
        erase(*format_);
        return Damage::Progress;
    }
    if (loadTable()) return Damage::None;

    setAsideDamaged(format_->tableKey);
    rebuildTable(simulator);
    // Saved at once, so that the next load finds these simulated results and doesn't draw new
    // ones.
    save();
    return Damage::Table;
}

bool RoundRobin::loadRecord() {
    const auto stored = SeasonRecord::parse(preferences().getString(format_->recordKey), format_->teamCount);
    if (!stored || stored->matches.size() > myOpponents().size()) return false;
    record_ = *stored;
    return true;
}

bool RoundRobin::loadTable() {
    if (!preferences().hasKey(format_->tableKey)) return record_.played() == 0;
    const auto stored = PointsTable::parse(preferences().getString(format_->tableKey), format_->teamCount);
    if (!stored || stored->matchesBooked() > std::ssize(fixtures_)) return false;

    // The table must stand where the user's record does, or a fixture would be played twice or never.
    const auto mine = std::count_if(fixtures_.begin(), fixtures_.begin() + stored->matchesBooked(),
                                    [this](Fixture fixture) { return fixture.involves(record_.myTeam); });
    // If 12 fixtures are booked and the user is in 3 of them, the record must show 3 played.
    if (mine != record_.played()) return false;
    table_ = *stored;
    return true;
}

// Starts from the empty table, which a failed `loadTable` leaves in place. The user's matches are
// booked from their winners alone, so they add points but nothing to the net run rate.
void RoundRobin::rebuildTable(const FixtureSimulator& simulator) {
    for (const SeasonRecord::Match& match : record_.matches) {
        playOtherFixtures(simulator);
        const Fixture fixture = fixtures_[static_cast<std::size_t>(nextFixture())];
        if (match.winner == SeasonRecord::kNoWinner) {
            table_.bookTie(fixture.first, fixture.second);
        } else {
            // A stored winner that isn't in this fixture is replaced by the user's team, so that
            // `opponentOf` is asked about one of the two sides.
            const int winner = fixture.involves(match.winner) ? match.winner : record_.myTeam;
            table_.bookWin(winner, fixture.opponentOf(winner));
        }
    }
    playOtherFixtures(simulator);
}

void RoundRobin::save() const {
    preferences().setString(format_->recordKey, record_.text());
    preferences().setString(format_->tableKey, table_.text());
    preferences().setInt(format_->nextFixtureKey, nextFixture());
}

void RoundRobin::erase(const Format& format) {
    for (const std::string_view key : {format.recordKey, format.tableKey, format.nextFixtureKey}) {
        preferences().deleteKey(key);
    }
}

std::vector<int> RoundRobin::myOpponents() const {
    std::vector<int> opponents;
    for (const Fixture fixture : fixtures_) {
        if (fixture.involves(record_.myTeam)) opponents.push_back(fixture.opponentOf(record_.myTeam));
    }
    return opponents;
}

void RoundRobin::playOtherFixtures(const FixtureSimulator& simulator) {
    for (auto next = fixtures_.begin() + nextFixture(); next != fixtures_.end(); ++next) {
        if (next->involves(record_.myTeam)) return;
        const auto [first, second] = simulator.autoGenetrate(*next);
        table_.SavePlayerDetails(first, second);
    }
}

void RoundRobin::bookMyMatch(const MatchOutcome& outcome, std::string result, const FixtureSimulator& simulator) {
    if (finished()) return;
    // The others go first: booking out of turn would move the bookmark past a fixture that was
    // never played.
    playOtherFixtures(simulator);
    const auto inningsOf = [&outcome](const MatchOutcome::Total& side) {
        return TeamInnings{side.team, side.runs, outcome.oversFaced(side)};
    };
    table_.SavePlayerDetails(inningsOf(outcome.mine), inningsOf(outcome.theirs));
    // A round robin's tie is a point each, not the user's win.
    record_.matches.push_back({outcome.tied() ? SeasonRecord::kNoWinner : outcome.teamWon(), std::move(result)});
    // Plays out the schedule after the user's last match, so that the table is complete when
    // places are settled.
    if (finished()) playOtherFixtures(simulator);
}

}  // namespace cricket
