#pragma once

#include <exception>
#include <string_view>

namespace cricket {

/// Fixed numbers: the tags of services this game has none of keep their places.
enum class DebugTag {
    Admob = 0,
    Applovin = 1,
    Consent = 2,
    Firebase = 3,
    Adjust = 4,
    Appmetrica = 5,
    GameAnalytics = 6,
    CustomEvent = 7,
    InAppPurchasing = 8,
    InAppReview = 9,
    Dispatcher = 10,
    AppCycle = 11
};

/// The services' log: "[Tag] message".
namespace DebugAds {

void Log(DebugTag tag, std::string_view message);
void LogWarning(DebugTag tag, std::string_view message);
void LogError(DebugTag tag, std::string_view message);
void LogException(DebugTag tag, const std::exception& exception);

constexpr std::string_view truth(bool value) {
    return value ? "True" : "False";
}

}  // namespace DebugAds
}  // namespace cricket
