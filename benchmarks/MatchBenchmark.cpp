#include <fstream>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "autoplay/league/LeagueCommand.h"
#include "autoplay/match/MatchCommand.h"

namespace cricket {
namespace {

/// What the process holds in memory now, in kilobytes.
double residentKilobytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

/// Whole headless matches of five overs a side, played by the automatic player, each on a seed of its own and in a
/// game of its own. `timesRealTime` is how many seconds of the game pass in one second on the wall clock: run it on
/// one core, as in `taskset -c 0`, to see what a single core gives.
void wholeMatches(benchmark::State& state) {
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    std::int64_t balls = 0;
    for (auto _ : state) {
        autoplay::playMatch({.seed = seed++}, [&](const autoplay::Line& line) {
            if (line["event"] == "ball") ++balls;
            if (line["event"] == "match") gameSeconds += line["gameSeconds"].get<double>();
        });
    }
    state.counters["timesRealTime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["balls"] = static_cast<double>(balls);
}

/// A whole league in one game, from the splash, as a player would play it. `kilobytesGained` is what the process
/// holds at the last match beyond what it held at the first: a game that keeps something of each match grows here.
void wholeLeague(benchmark::State& state) {
    double gameSeconds = 0;
    double gained = 0;
    for (auto _ : state) {
        std::optional<double> atFirstMatch;
        autoplay::playLeague({.seed = 4, .overs = 20}, nullptr, [&](const autoplay::Line& line) {
            if (line["event"] != "match") return;
            gameSeconds += line["gameSeconds"].get<double>();
            if (!atFirstMatch) atFirstMatch = residentKilobytes();
            gained = residentKilobytes() - *atFirstMatch;
        });
    }
    state.counters["timesRealTime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["kilobytesGained"] = gained;
}

BENCHMARK(wholeMatches)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(wholeLeague)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cricket
