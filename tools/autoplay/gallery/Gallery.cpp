/*
 * Turns running matches into PNG files under the gallery's screens folder and reports each written
 * picture to the line sink. A watch plays one match per seed and hands the list of missing
 * sightings from match to match; a match strikes off what it has pictured, and the watch ends when
 * the list is empty or the matches run out. Screens are read through one offscreen view, which has
 * the same size that a session is given before it starts.
 */
#include "autoplay/gallery/Gallery.h"

#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "autoplay/Session.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "platform/pictures/PictureFiles.h"

namespace cricket::autoplay {
namespace {

constexpr int kMostMatches = 200;

}  // namespace

std::function<bool()> showing(std::string widgetName) {
    return [name = std::move(widgetName)] { return ui().findShown(name) != nullptr; };
}

Gallery::Gallery(std::string folder, int width, int height, LineSink sink)
    : folder_(std::move(folder)), size_(width, height), sink_(std::move(sink)), view_(width, height) {}

void Gallery::frame(Session& session) const {
    session.platform().device.screen = size_;
}

void Gallery::shoot(std::string_view name) {
    const std::string file = fmt::format("{}/screens/{}.png", folder_, name);
    view_.save(file);
    sink_({{"event", "picture"}, {"file", file}});
}

Bitmap Gallery::capture() {
    return view_.capture();
}

void Gallery::keep(const Bitmap& picture, std::string_view name) {
    const std::string file = fmt::format("{}/screens/{}.png", folder_, name);
    if (!platform::savePng(picture, file)) throw Failure(fmt::format("The picture {} could not be written", file));
    sink_({{"event", "picture"}, {"file", file}});
}

void Gallery::watch(MatchOptions options, std::vector<Sighting> sightings, const std::function<void()>& eachStep) {
    // The options are a copy, so raising the seed here leaves the caller's options alone. On
    // failure the message names the first sighting still missing.
    for (int played = 0; played < kMostMatches && !sightings.empty(); ++played, ++options.seed) {
        watchOneMatch(options, sightings, eachStep);
    }
    if (!sightings.empty()) {
        throw Failure(fmt::format("\"{}\" never turned up in {} matches", sightings.front().name, kMostMatches));
    }
}

void Gallery::watchOneMatch(const MatchOptions& options, std::vector<Sighting>& missing,
                            const std::function<void()>& eachStep) {
    Session session{options.seed};
    MatchLog log{session, [](const auto&) {}};
    MatchPlayer player{options.player, options.seed};
    frame(session);
    setUpMatch(options);
    enterStadium(session);

    // Counted afresh for each match, so time in view never carries over from one match to the
    // next.
    std::map<std::string, double> secondsInView;
    const auto pictured = [&](const Sighting& sighting) {
        double& seconds = secondsInView[sighting.name];
        // One step out of view sets the count back to 0, so only an unbroken stretch counts. With
        // afterSeconds at 0, the first step in view already exceeds it and is pictured.
        seconds = sighting.inView() ? seconds + kStepSeconds : 0;
        if (seconds <= sighting.afterSeconds) return false;
        shoot(sighting.name);
        return true;
    };
    while (!missing.empty() && !GameController::match.gameCompleted) {
        if (options.replays) GameController::delivery.canShowReplay = true;
        if (eachStep) eachStep();
        player.update();
        session.step();
        log.update();
        // The test shoots as it goes, which works because erase_if asks it exactly once for each
        // sighting. It runs after the step, so the picture shows the state that was tested.
        std::erase_if(missing, pictured);
    }
}

}  // namespace cricket::autoplay
