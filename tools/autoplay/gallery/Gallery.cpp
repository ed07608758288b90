#include "autoplay/gallery/Gallery.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "autoplay/Session.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "engine/ui/Ui.h"
#include "platform/pictures/PictureFiles.h"

namespace cricket::autoplay {
namespace {

constexpr int kMostMatches = 200;

}  // namespace

std::function<bool()> showing(std::string widgetName) {
    return [name = std::move(widgetName)] { return ui().findShown(name) != nullptr; };
}

std::vector<ShortButton> shortButtons(Vec2 screenSize) {
    constexpr float kReferenceHeight = 720;
    // Sums of fractions of a unit may take a hair off a button that is laid out at the floor.
    constexpr float kTolerance = 0.01F;
    constexpr std::string_view kAds[] = {"HouseBanner", "HouseRectangle"};
    std::vector<ShortButton> found;
    const float toReference = kReferenceHeight / std::max(screenSize.y, 1.F);
    for (const Button* button : ui().pressableButtons()) {
        const float pixels = button->screenRect().size().y * toReference;
        if (pixels + kTolerance < kLeastButtonPixels && std::ranges::count(kAds, button->name) == 0) {
            found.push_back({button->name, pixels});
        }
    }
    return found;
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
    reportShortButtons(name, shortButtons(size_));
}

Bitmap Gallery::capture() {
    shortAtCapture_ = shortButtons(size_);
    return view_.capture();
}

void Gallery::keep(const Bitmap& picture, std::string_view name) {
    const std::string file = fmt::format("{}/screens/{}.png", folder_, name);
    if (!platform::savePng(picture, file)) throw Failure(fmt::format("The picture {} could not be written", file));
    sink_({{"event", "picture"}, {"file", file}});
    reportShortButtons(name, shortAtCapture_);
}

void Gallery::reportShortButtons(std::string_view picture, const std::vector<ShortButton>& buttons) {
    if (buttons.empty()) return;
    Line listed = Line::array();
    for (const auto& [name, pixels] : buttons) listed.push_back({{"button", name}, {"pixels", std::round(pixels)}});
    sink_({{"event", "shortButtons"}, {"picture", picture}, {"buttons", listed}});
}

void Gallery::watch(MatchOptions options, std::vector<Sighting> sightings, const std::function<void()>& eachStep) {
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

    std::map<std::string, double> secondsInView;
    const auto pictured = [&](const Sighting& sighting) {
        double& seconds = secondsInView[sighting.name];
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
        std::erase_if(missing, pictured);
    }
}

}  // namespace cricket::autoplay
