#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/MatchTerms.h"
#include "data/ModeRules.h"
#include "data/state/MatchState.h"
#include "data/state/TournamentState.h"
#include "data/state/UserState.h"
#include "data/teams/TeamInfo.h"

namespace cricket {

class SoundManager;

/// What the menus, the match and the result screens leave for each other. It outlives scenes, and is for the main
/// thread only. Nothing here is stored by itself: see `SavePlayerPrefs` and `AutoSave`.
struct GameController {
    GameController() = delete;

    /// The match lengths: six for limited overs, then four for test matches.
    static constexpr std::array<int, 10> Overs{3, 5, 10, 20, 30, 50, 15, 30, 60, 90};

    /// Loading the teams replaces every record, so keep indices across a load, never references.
    static std::vector<TeamInfo> TeamList;

    static MatchSetup setup;
    static MatchProgress match;
    static DeliveryState delivery;
    static TestMatchState testMatch;

    static LevelProgress levels;
    static CupProgress cup;
    static LeagueProgress league;
    static WorldCupProgress worldCup;

    static Wallet wallet;
    static SoundSettings settings;
    static TutorialProgress tutorials;
    static MenuState menu;

    /// Set by the sound manager for as long as it lives; null without one.
    static SoundManager* sndController;

    /// Puts all of the above, and `AutoSave`'s hand-over fields, back as a new run of the game finds them.
    static void reset();

    static PlayMode mode() { return setup.PlayModeSelected; }
    static bool inMode(PlayMode wanted) { return mode() == wanted; }
    static const ModeRules& rules() { return modeRules(mode()); }
    static int selectedOvers() { return Overs.at(static_cast<std::size_t>(setup.oversSelectedIndex)); }

    // These throw `std::out_of_range` when the index names no record, as before the teams are loaded.
    static TeamInfo& team(int index) { return TeamList.at(static_cast<std::size_t>(index)); }
    static TeamInfo& myTeam() { return team(setup.myTeamIndex); }
    static TeamInfo& opponentTeam() { return team(setup.opponentTeamIndex); }
    static TeamInfo& battingTeam() { return team(match.BattingTeamIndex); }
    static TeamInfo& bowlingTeam() { return team(match.BowlingTeamIndex); }
    static PlayerInfo& striker() { return battingTeam().player(match.StrikerIndex); }
    static PlayerInfo& nonStriker() { return battingTeam().player(match.NonStrikerIndex); }
    static PlayerInfo& bowler() { return bowlingTeam().player(match.CurrentBowlerIndex); }
    static int teamCount() { return static_cast<int>(TeamList.size()); }

    static bool userBats() { return match.BattingTeamIndex == setup.myTeamIndex; }
    static bool userBowls() { return match.BowlingTeamIndex == setup.myTeamIndex; }
    static Side battingSide() { return userBats() ? Side::User : Side::Computer; }
    static Side bowlingSide() { return other(battingSide()); }

    /// Of a figure's two test-match copies, the one for the innings being played.
    template <class Figure>
    static Figure& ofTestInnings(Figure& first, Figure& second) {
        return match.currentInnings < kTestInningsCount / 2 ? first : second;
    }

    /// "NORTH  POINT" becomes "North Point". Runs of spaces shrink to one; a leading run goes.
    static std::string FirstLetterCaps(std::string_view text);
};

}  // namespace cricket
