/*
 * Reads the schedules that ship with the game into pairs of team indices.
 */
#include "frontend/tournament/Fixture.h"

#include "data/text/Numbers.h"
#include "data/text/Text.h"

namespace cricket {

std::vector<Fixture> parseSchedule(std::string_view schedule) {
    std::vector<Fixture> fixtures;
    // Taking the last piece makes each prefix optional: "0&A!1-2" and "0&1-2" both give 1 against
    // 2.
    for (const std::string& entry : split(split(schedule, '&').back(), '|')) {
        const std::vector<std::string> teams = split(split(entry, '!').back(), '-');
        // Throws on a malformed entry.
        fixtures.push_back({parseInt(teams.at(0)).value(), parseInt(teams.at(1)).value()});
    }
    return fixtures;
}

}  // namespace cricket
