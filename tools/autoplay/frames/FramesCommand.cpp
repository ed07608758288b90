/*
 * Times a real match frame by frame, with the automatic player at the controls, and sends one
 * summary event to the sink. The match is set up, the stadium entered and the view created before
 * the clock is first read, so none of that counts as frame time. Each sample covers the player,
 * the game's step, the log and the drawing together.
 */
#include "autoplay/frames/FramesCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <sys/resource.h>
#include <nlohmann/json.hpp>

#include "autoplay/Session.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/match/MatchOptions.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "platform/OffscreenView.h"

namespace cricket::autoplay {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kKilobytesPerMegabyte = 1024;

/// The value below which `share` of the sorted times fall.
double percentile(const std::vector<double>& sortedMs, double share) {
    if (sortedMs.empty()) return 0;
    const auto last = static_cast<double>(sortedMs.size() - 1);
    // Rounds to the nearest sample and doesn't interpolate: of five times, a share of 0.5 gives
    // index 2, and 0.99 gives 3.96, rounded to the last.
    return sortedMs[static_cast<std::size_t>(std::lround(share * last))];
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes, as the peak of the whole process so far, set-up
    // included.
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

}  // namespace

void measureFrames(int quality, const LineSink& sink) {
    const MatchOptions options;
    Session session{options.seed};
    session.platform().device.screen = Vec2(kWidth, kHeight);
    MatchLog log{session, [](const auto&) {}};
    MatchPlayer player{options.player, options.seed};
    setUpMatch(options);
    enterStadium(session);
    platform::OffscreenView view{kWidth, kHeight, quality};

    std::vector<double> frameMs;
    platform::FrameStats busiest;
    const auto overBowled = [] { return GameController::battingTeam().currentMatchBalls >= kBallsPerOver; };
    while (!overBowled() && !GameController::match.gameCompleted) {
        // A frame is the game's step and its picture, as the window would have them.
        const auto start = std::chrono::steady_clock::now();
        player.update();
        session.step();
        log.update();
        const platform::FrameStats stats = view.draw();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Keeps the whole record of the frame with the most triangles, so the draw calls reported
        // belong to that frame and needn't be the highest seen.
        if (stats.triangles > busiest.triangles) busiest = stats;
    }

    std::ranges::sort(frameMs);
    sink({{"event", "frames"},
          {"quality", quality},
          {"frames", frameMs.size()},
          {"medianMs", percentile(frameMs, 0.5)},
          {"p99Ms", percentile(frameMs, 0.99)},
          {"triangles", busiest.triangles},
          {"drawCalls", busiest.drawCalls},
          {"peakMegabytes", peakMegabytes()}});
}

}  // namespace cricket::autoplay
