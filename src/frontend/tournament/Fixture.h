#pragma once

#include <string_view>
#include <vector>

namespace cricket {

/// Two teams that meet, by their indices in `GameController::TeamList`.
struct Fixture {
    int first = 0;
    int second = 0;

    bool involves(int team) const { return first == team || second == team; }
    int opponentOf(int team) const { return team == first ? second : first; }
    bool operator==(const Fixture&) const = default;
};

/// The fixtures of one of the game's own schedules, such as "0&0-9|1-7" or, with group letters, "0&A!1-2|B!4-9".
std::vector<Fixture> parseSchedule(std::string_view schedule);

}  // namespace cricket
