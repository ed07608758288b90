/*
 * Writes a line for each rewarded video that pays, joining two moments. When a provider reports
 * that it is showing a video, the observer notes the network and the reward promised by the last
 * button pressed. Later, update() sees the manager's count of paid rewards change and sends those
 * notes to the sink. A video that is shown but never paid leaves no line.
 */
#include "autoplay/league/VideoLog.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "autoplay/player/Hands.h"
#include "platform/services/LocalServices.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket::autoplay {
namespace {

struct Offer {
    std::string_view button;
    std::string_view reward;
};

/// Every button that asks for a video, by what the video pays.
constexpr std::array kOffers{
    Offer{"coinVideo", "coins"},     Offer{"dailyVideo", "coins"},   Offer{"coinsForVideo", "coins"},
    Offer{"ticketVideo", "tickets"}, Offer{"quickVideo", "tickets"}, Offer{"ticketsForVideo", "tickets"},
    Offer{"tossAgain", "toss"},      Offer{"rebowl", "rebowl"},      Offer{"calendarDouble", "double"},
};

constexpr std::array<std::string_view, 2> kNetworks{"admob", "max"};

// A button missing from the table gives "unknown" instead of stopping the run.
std::string_view rewardOf(std::string_view button) {
    const auto offer = std::ranges::find(kOffers, button, &Offer::button);
    return offer == kOffers.end() ? "unknown" : offer->reward;
}

}  // namespace

VideoLog::VideoLog(const Hands& hands, LineSink sink) : hands_(hands), sink_(std::move(sink)) {
    // The providers answer within the step, on this thread, so the line arrives as the video is asked for.
    dynamic_cast<platform::LocalServices&>(*Sdks::instance()).context.observer = [this](const std::string& line) {
        for (const std::string_view network : kNetworks) {
            // Only the start of the line is compared, for example "admob show Rewarded", so
            // anything may follow it.
            if (line.starts_with(std::string{network} + " show Rewarded")) {
                network_ = network;
                // Read now, because by the time the reward is paid another button, such as the one
                // that closes the video, may have been pressed.
                reward_ = rewardOf(hands_.lastPressed());
            }
        }
    };
}

void VideoLog::update() {
    const TarvikAdManager* ads = TarvikAdManager::Instance();
    if (!ads || ads->rewardsPaid() == rewardsPaid_) return;
    rewardsPaid_ = ads->rewardsPaid();
    sink_({{"event", "video"}, {"network", network_}, {"reward", reward_}});
}

}  // namespace cricket::autoplay
