/*
 * Moves the user through a knockout cup one match at a time. tournamentUpdate() is the way in: a
 * loss clears the cup, while a win counts the match, enters the winner in the next round's list,
 * moves the stage on once enough matches are counted, and saves. Progress lives in
 * GameController::cup, and each win also writes it to the stored preferences.
 */
#include "frontend/tournament/T20Cup.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/text/Text.h"
#include "engine/storage/Preferences.h"

namespace cricket::T20Cup {
namespace {

/// A stage before the final, and the round that its winners go into.
struct Stage {
    int matchCount;
    std::string CupProgress::*nextRound;
    std::string_view nextStatus;
    /// A completed pairing is followed by "|" only while the next round has no more pairings than this.
    std::ptrdiff_t separatedPairings;
};

constexpr Stage kStages[] = {
    {8, &CupProgress::quaterFinalList, "QUARTER FINAL", 3},
    {4, &CupProgress::semiFinalList, "SEMI FINAL", 1},
    {2, &CupProgress::finalList, "FINAL", 1},
};

/// The place in `tournamentStr` of the opening round's draw, which is carried along unread.
constexpr std::size_t kDrawField = 4;

// Appends a team to a list such as "5-7|2-". An empty list, or one that ends in "|", opens a new
// pairing: 5 makes "5-", then 7 completes "5-7", and "|" follows if the number of pairings allows
// it.
void enter(std::string& round, int team, std::ptrdiff_t separatedPairings) {
    const std::vector<std::string> pairings = split(round, '|');
    const bool opensPairing = pairings.back().find('-') == std::string::npos;
    round += std::to_string(team);
    if (opensPairing) {
        round += '-';
    } else if (std::ssize(pairings) <= separatedPairings) {
        round += '|';
    }
}

void advance(CupProgress& cup, const Stage& stage, int winnerTeam) {
    enter(cup.*stage.nextRound, winnerTeam, stage.separatedPairings);
    cup.tournamentStatus = stage.nextStatus;
    // The caller has already counted this match, so the eighth win of stage 0 moves on, with the
    // index back at 0.
    if (cup.matchIndex < stage.matchCount) return;
    ++cup.TournamentStage;
    cup.matchIndex = 0;
}

void store(CupProgress& cup) {
    std::vector<std::string> previous = split(cup.tournamentStr, '&');
    // Makes sure that the fifth field exists, empty if there was none, before it is read below.
    previous.resize(kDrawField + 1);
    const MatchSetup& setup = GameController::setup;
    cup.tournamentStr = fmt::format("{}&{}&{}&{}&{}", cup.TournamentStage, setup.myTeamIndex, setup.oversSelectedIndex,
                                    cup.matchIndex, previous[kDrawField]);
    SavePlayerPrefs::SetTournamentStage(
        join({cup.tournamentStr, cup.quaterFinalList, cup.semiFinalList, cup.finalList}, '&'));
    SavePlayerPrefs::SetTournamentStatus(cup.tournamentStatus);
}

}  // namespace

Standing tournamentUpdate(int winnerTeam) {
    if (winnerTeam != GameController::setup.myTeamIndex) {
        knockOutTournamentCompleted();
        return Standing::KnockedOut;
    }

    CupProgress& cup = GameController::cup;
    const auto stage = static_cast<std::size_t>(cup.TournamentStage);
    // Read before advance(), which may raise the stage to 3: the win that leads to the final must
    // still return StillIn.
    const bool wasFinal = stage >= std::size(kStages);
    ++cup.matchIndex;
    if (!wasFinal) advance(cup, kStages[stage], winnerTeam);
    store(cup);
    return wasFinal ? Standing::Champion : Standing::StillIn;
}

void knockOutTournamentCompleted() {
    preferences().deleteKey("tour");
    preferences().deleteKey("tstatus");
    GameController::cup = {};
}

}  // namespace cricket::T20Cup
