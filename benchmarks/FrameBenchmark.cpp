#include <benchmark/benchmark.h>

#include "content/ground/Props.h"
#include "content/ground/Stadium.h"
#include "content/players/Figure.h"
#include "engine/graphics/Camera.h"
#include "platform/OffscreenView.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket {
namespace {

struct Lens {
    Vec3 position;
    Vec3 target;
    float fieldOfView;
};

constexpr Lens kBehindTheBowler{{0, 8, -38}, {0, 0.5F, 0}, 15};
constexpr Lens kSquareOfTheWicket{{-28, 7.5F, 0}, {10, 0, 0}, 50};
constexpr Lens kCloseToTheBat{{-3, 1.6F, 5}, {0, 1, 9}, 35};

std::vector<std::unique_ptr<Person>> takeTheField(Scene& scene) {
    std::vector<std::pair<Role, Vec3>> places{{Role::Batsman, {0.35F, 0, 8.9F}}, {Role::Batsman, {1.5F, 0, -9.3F}},
                                              {Role::Bowler, {-0.8F, 0, -9}},    {Role::Keeper, {0, 0, 16}},
                                              {Role::Umpire, {0, 0, -12}},       {Role::Umpire, {24, 0, 9}}};
    for (float heading = 0; heading < 360; heading += 40) {
        places.emplace_back(Role::Fielder, 22.F * Vec3{cosDeg(heading), 0, sinDeg(heading)});
    }
    std::vector<std::unique_ptr<Person>> people;
    for (const auto& [role, place] : places) {
        const std::string name = std::to_string(people.size());
        people.push_back(addFigure(scene, name, role));
        scene.find(name)->setPosition(place);
        scene.find(name)->turnToward(Vec3{0});
    }
    return people;
}

/// One frame of the stadium with fifteen people at 1280x720, on the quality level given as the argument.
void frame(benchmark::State& state, Lens lens) {
    platform::HeadlessPlatform headless;
    Engine engine{headless.parts(), 1};
    Scene& scene = engine.scenes.active();
    addStadium(scene);
    for (const float end : {-10.F, 10.F}) addStumps(scene, "Stumps", end);
    const auto people = takeTheField(scene);
    auto& camera = scene.create("Camera", lens.position).add<Camera>();
    camera.object().lookAt(lens.target);
    camera.fieldOfView = lens.fieldOfView;
    engine.step();

    platform::OffscreenView view{1280, 720, static_cast<int>(state.range(0))};
    const platform::FrameStats stats = view.draw();
    for (auto _ : state) view.draw();
    state.counters = {{"triangles", stats.triangles}, {"drawCalls", stats.drawCalls}};
}

void onEachLevel(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, Device::kMaxQualityLevel)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(frame, behindTheBowler, kBehindTheBowler)->Apply(onEachLevel);
BENCHMARK_CAPTURE(frame, squareOfTheWicket, kSquareOfTheWicket)->Apply(onEachLevel);
BENCHMARK_CAPTURE(frame, closeToTheBat, kCloseToTheBat)->Apply(onEachLevel);

}  // namespace
}  // namespace cricket
