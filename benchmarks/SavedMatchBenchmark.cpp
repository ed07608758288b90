#include <benchmark/benchmark.h>

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "data/teams/GUIDelta.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket {
namespace {

/// A saved match between two shipped teams. A test match's is the longest.
struct MatchInProgress {
    explicit MatchInProgress(PlayMode mode) {
        GameController::reset();
        GameController::setup.PlayModeSelected = mode;
        GUIDelta::GetPremierLeagueTeams();
        GameController::match.BowlingTeamIndex = GameController::setup.opponentTeamIndex;
        AutoSave::SaveInGameMatch();
    }

    platform::HeadlessPlatform headless;
    Engine engine{headless.parts(), 1};
};

// Runs after every ball, so it must stay under 0.2 ms.
void writeSave(benchmark::State& state, PlayMode mode) {
    const MatchInProgress match(mode);
    for (auto _ : state) {
        GameController::battingTeam().currentMatchScores ^= 1;
        AutoSave::SaveInGameMatch();
    }
}

// Must stay under 1 ms.
void readSave(benchmark::State& state, PlayMode mode) {
    const MatchInProgress match(mode);
    for (auto _ : state) {
        if (!AutoSave::LoadGame()) state.SkipWithError("the save did not load");
    }
}

BENCHMARK_CAPTURE(writeSave, league, PlayMode::PremierLeague)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(writeSave, testMatch, PlayMode::TestMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readSave, league, PlayMode::PremierLeague)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readSave, testMatch, PlayMode::TestMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cricket
