#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "autoplay/match/MatchCommand.h"

namespace cricket {
namespace {

/// Whole headless matches of five overs a side, played by the automatic player, each on a seed of its own. The
/// counter is how many seconds of the game pass in one second on the wall clock: run it on one core, as in
/// `taskset -c 0`, to see what a single core gives.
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

BENCHMARK(wholeMatches)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cricket
