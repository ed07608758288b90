#pragma once

#include <string>
#include <string_view>

namespace cricket {

/// The levels of the super over and of the super chase.
struct LevelProgress {
    int LevelId = 0;
    int CurrentLevelCompleted = 0;
    int CTLevelId = 0;  ///< The chase's length, as an index in `GameController::Overs`.
    int CTSubLevelCompleted = 0;

    bool operator==(const LevelProgress&) const = default;
};

/// The T20 knockout cup.
struct CupProgress {
    int TournamentStage = 0;  ///< 0 league matches, 1 quarter-finals, 2 semi-finals, 3 the final.
    int matchIndex = 0;
    std::string tournamentStatus = "LEAGUE MATCH";
    std::string tournamentStr;
    std::string quaterFinalList;
    std::string semiFinalList;
    std::string finalList;
};

/// Where the league stands. Its results, table and bracket are in the preference store.
struct LeagueProgress {
    /// "0&", then the 45 fixtures of the ten teams' round robin in the order of play.
    static constexpr std::string_view PremierLeagueSchedule =
        "0&0-9|1-7|2-8|3-5|4-6|0-1|2-6|3-4|4-8|5-9|6-8|1-4|0-5|3-8|6-7|2-5|4-9|6-3|4-7|1-8|0-6|2-9|5-7|8-9|1-3|"
        "0-4|2-3|5-6|7-9|0-3|2-7|4-5|1-6|9-3|0-2|1-5|0-8|7-3|6-9|2-4|5-8|7-8|1-2|0-7|1-9";

    int PremierLeagueTournamentStage = 0;      ///< 0 during the round robin; the play-offs follow.
    int PremierLeagueMatchIndex = 0;           ///< The next fixture of the schedule, or of the play-off stage.
    int PremierLeagueMyCurrentMatchIndex = 0;  ///< The next of the user's own fixtures.
};

struct WorldCupProgress {
    /// "0&", then the 56 group fixtures in the order of play, each behind its group's letter.
    static constexpr std::string_view WCSchedule =
        "0&A!1-2|B!4-9|A!0-11|B!7-14|B!9-5|A!8-2|A!1-3|B!7-6|B!4-5|A!0-3|A!8-10|B!6-15|A!1-11|B!12-14|A!0-8|"
        "B!15-9|A!13-10|B!5-6|B!7-12|A!10-11|A!3-8|B!14-6|A!13-11|B!9-7|A!0-10|B!15-5|A!2-11|B!12-9|A!3-10|B!4-7|"
        "A!13-2|B!9-14|B!15-12|A!1-0|B!5-7|A!8-11|B!4-15|A!13-0|A!10-2|B!5-12|A!3-11|B!14-4|A!1-10|B!7-15|A!13-8|"
        "B!9-6|A!3-2|B!12-4|A!3-13|A!1-8|B!15-14|B!4-6|A!1-13|B!5-14|A!0-2|B!6-12";
    /// The group letter of each of the sixteen teams.
    static constexpr std::string_view WCGroupDetails = "AAAABBBBABAABABB";

    int WCTournamentStage = 0;
    int WCLeagueMatchIndex = 0;
    int WCMyCurrentMatchIndex = 0;
};

}  // namespace cricket
