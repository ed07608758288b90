#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/tournament/Fixture.h"
#include "frontend/tournament/PointsTable.h"
#include "frontend/tournament/SeasonRecord.h"

namespace cricket {

class FixtureSimulator;
struct MatchOutcome;

/// What had to be given up because a stored text could not be read.
enum class Damage { None, Table, Progress };

/// The league stage of the premier league, or the group stage of the world cup.
class RoundRobin {
public:
    /// A competition's schedule and the preference keys that hold its progress.
    struct Format {
        std::string_view schedule;
        int teamCount;
        std::string_view recordKey;
        std::string_view tableKey;
        std::string_view nextFixtureKey;
    };

    /// Before the first ball, over the fixtures of the schedule between teams below `teamCount`. `format` must
    /// outlive it.
    RoundRobin(const Format& format, int myTeam);

    /// Takes up whatever is stored. A damaged record is set aside and leaves the season at its start; a damaged table
    /// is set aside and worked out anew around the user's own results.
    Damage load(const FixtureSimulator& simulator);
    void save() const;
    static void erase(const Format& format);

    const SeasonRecord& record() const { return record_; }
    const PointsTable& table() const { return table_; }
    /// The place in the schedule of the first fixture not yet in the table.
    int nextFixture() const { return table_.matchesBooked(); }
    std::vector<int> myOpponents() const;
    bool finished() const { return record_.matches.size() == myOpponents().size(); }

    /// Simulates the fixtures up to the user's next one, or to the end of the schedule.
    void playOtherFixtures(const FixtureSimulator& simulator);
    /// Books the user's next fixture, and after the last of them all the rest. Nothing once `finished`.
    void bookMyMatch(const MatchOutcome& outcome, std::string result, const FixtureSimulator& simulator);
    void markThroughToKnockouts() { record_.throughToKnockouts = true; }

private:
    bool loadRecord();
    bool loadTable();
    void rebuildTable(const FixtureSimulator& simulator);

    const Format* format_;
    std::vector<Fixture> fixtures_;
    SeasonRecord record_;
    PointsTable table_;
};

}  // namespace cricket
