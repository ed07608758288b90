/*
 * Times reading the batsman's clip library from its text and sampling one clip from it. The
 * sampling run loads the library once before its loop, so that loading isn't in its figure.
 */
#include <benchmark/benchmark.h>

#include "content/motion/HumanClips.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket {
namespace {

std::shared_ptr<const ClipLibrary> readBatsmansClips(const Resources& files) {
    return readHumanClips("batsman.clips", [&](const std::string& name) { return files.text("clips/" + name); });
}

void readLibrary(benchmark::State& state) {
    platform::HeadlessPlatform platform;
    for (auto _ : state) benchmark::DoNotOptimize(readBatsmansClips(platform.resources));
}
BENCHMARK(readLibrary)->Unit(benchmark::kMillisecond);

void solveBentStroke(benchmark::State& state) {
    platform::HeadlessPlatform platform;
    // Held until the loop ends, because drive refers to a clip that the library owns.
    const auto library = readBatsmansClips(platform.resources);
    const Clip& drive = *library->find("bt6CoverDrive");
    Pose pose = library->skeleton().restPose();
    for (auto _ : state) {
        drive.sample(frameToSeconds(14), Vec3{-0.6F, 0.8F, 0.5F}, pose);
        benchmark::DoNotOptimize(pose);
    }
}
BENCHMARK(solveBentStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cricket
