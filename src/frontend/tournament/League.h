#pragma once

#include <optional>

#include "frontend/tournament/PlayOffs.h"
#include "frontend/tournament/RoundRobin.h"

namespace cricket {

/// Where a booked match leaves the user in a tournament.
enum class Standing { StillIn, KnockedOut, Champion };

/// The premier league as the preference store holds it. Making one reads the store; every change is written back at
/// once, and `GameController` is kept told of the stage, the match and the user's team. The teams must be loaded.
class League {
public:
    static constexpr int kTeamCount = 10;

    /// With nothing stored, a new season for the team in `GameController`. Damaged progress is set aside.
    League();

    static bool inProgress();
    static void ClearPremierLeagueTournamentInfo();

    Damage damage() const { return damage_; }
    const RoundRobin& leagueStage() const { return leagueStage_; }
    /// None until they have been started.
    const std::optional<PlayOffs>& playOffs() const { return playOffs_; }

    /// Plays everybody else's matches up to the user's next, and makes that one's other side the opponent.
    void checkForLeagueMatchCompletion();
    /// Turns the finished league stage into play-offs. False, with the league cleared, if the user isn't in them.
    bool DeleteLeagueInfo();
    /// Books the user's match. A league that ends with it is cleared.
    Standing UpdateXKVIndiaTournamentData(const MatchOutcome& outcome, std::string result);

private:
    void loadPlayOffs();
    bool qualified() const;
    void save() const;
    void share() const;

    RoundRobin leagueStage_;
    std::optional<PlayOffs> playOffs_;
    Damage damage_ = Damage::None;
};

}  // namespace cricket
