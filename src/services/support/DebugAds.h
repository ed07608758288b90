#pragma once

#include <exception>
#include <string_view>

namespace cricket {

enum class DebugTag { Admob, Applovin, Consent, Firebase, Dispatcher, AppCycle };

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
