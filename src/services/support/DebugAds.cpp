/*
 * Puts the tag's name before each message and passes the line to the engine's log at one of three
 * levels; an exception goes out as an error.
 */
#include "services/support/DebugAds.h"

#include <iterator>

#include "engine/core/Log.h"

namespace cricket::DebugAds {

namespace {

void write(LogLevel level, DebugTag tag, std::string_view message) {
    // Looked up by the tag's number, so the names must stand in the order of the enum.
    constexpr std::string_view kTagNames[]{"Admob",           "Applovin",    "Consent",       "Firebase",
                                           "Adjust",          "Appmetrica",  "GameAnalytics", "CustomEvent",
                                           "InAppPurchasing", "InAppReview", "Dispatcher",    "AppCycle"};
    // Twelve names against AppCycle's 11 + 1. Only the count is checked, so two swapped names
    // would still compile.
    static_assert(std::size(kTagNames) == static_cast<std::size_t>(DebugTag::AppCycle) + 1);
    writeLog(level, fmt::format("[{}] {}", kTagNames[static_cast<int>(tag)], message));
}

}  // namespace

void Log(DebugTag tag, std::string_view message) {
    write(LogLevel::Info, tag, message);
}

void LogWarning(DebugTag tag, std::string_view message) {
    write(LogLevel::Warning, tag, message);
}

void LogError(DebugTag tag, std::string_view message) {
    write(LogLevel::Error, tag, message);
}

void LogException(DebugTag tag, const std::exception& exception) {
    LogError(tag, fmt::format("Exception > Message : {}", exception.what()));
}

}  // namespace cricket::DebugAds
