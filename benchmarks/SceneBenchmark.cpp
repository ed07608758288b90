#include <benchmark/benchmark.h>

#include "autoplay/Session.h"
#include "autoplay/match/MatchOptions.h"
#include "match/simulation/MatchController.h"
#include "platform/OffscreenView.h"

namespace cricket {
namespace {

/// A load that went wrong would time nothing.
void checkTheMatchStarted(benchmark::State& state) {
    if (!MatchController::instance()) state.SkipWithError("the match scene did not start");
}

/// From the order to load the match scene, the teams chosen, until its components have started.
void stadiumWithoutARenderer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            autoplay::Session session{1};
            autoplay::setUpMatch({});
            state.ResumeTiming();
            autoplay::enterStadium(session);
            state.PauseTiming();
            checkTheMatchStarted(state);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(stadiumWithoutARenderer)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Until the first frame is drawn: that is when every mesh of the ground and the players is made.
void stadiumWithARenderer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            autoplay::Session session{1};
            autoplay::setUpMatch({});
            platform::OffscreenView view{1280, 720, 1};
            state.ResumeTiming();
            autoplay::enterStadium(session);
            view.draw();
            state.PauseTiming();
            checkTheMatchStarted(state);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(stadiumWithARenderer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace cricket
