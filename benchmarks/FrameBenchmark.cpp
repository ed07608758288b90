#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "autoplay/Session.h"
#include "autoplay/match/FirstBall.h"
#include "engine/graphics/Camera.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"
#include "match/simulation/field/Markers.h"
#include "platform/OffscreenView.h"

namespace cricket {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 120;

enum class Lens { Bowling, Wide };

/// The wide view is the side camera square of the wicket, which takes in the whole ground and most of the stands.
void lookFromSquareOfTheWicket(FieldCameras& cameras) {
    cameras.main->setEnabled(false);
    Camera& side = *cameras.leftSide;
    side.object().setPosition(markers::kLeftSideCamera);
    side.object().lookAt(markers::groundCenterPoint);
    side.setEnabled(true);
}

double percentile(std::vector<double> values, double fraction) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

/// One frame of the match scene, the user's bowler at his mark and all fifteen people on the field, at 1280x720 on
/// the quality level given as the argument. The game steps between frames, so that every pose is sampled afresh.
void frame(benchmark::State& state, Lens lens) {
    autoplay::Session session{1};
    session.platform().device.screen = {kWidth, kHeight};
    autoplay::walkOutToBowl(session, {});
    if (lens == Lens::Wide) lookFromSquareOfTheWicket(MatchController::instance()->field().cameras);

    platform::OffscreenView view{kWidth, kHeight, static_cast<int>(state.range(0))};
    const platform::FrameStats stats = view.draw();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        session.step();
        const auto start = std::chrono::steady_clock::now();
        view.draw();
        const std::chrono::duration<double> drawn = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(drawn.count());
        milliseconds.push_back(drawn.count() * 1000);
    }
    state.counters = {{"medianMs", percentile(milliseconds, 0.5)},
                      {"p99Ms", percentile(milliseconds, 0.99)},
                      {"triangles", stats.triangles},
                      {"drawCalls", stats.drawCalls}};
}

void onEachLevel(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, Device::kMaxQualityLevel)
        ->Iterations(kFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(frame, bowling, Lens::Bowling)->Apply(onEachLevel);
BENCHMARK_CAPTURE(frame, wide, Lens::Wide)->Apply(onEachLevel);

}  // namespace
}  // namespace cricket
