/*
 * Answers questions about configuration values from the remote SDK once it is running, and from
 * local defaults before that. Starting it sets off a chain in which each step waits for the one
 * before: hand over the defaults, fetch, activate, parse the ad settings, tell the listener. The
 * steps come back through the dispatcher's queue. The ad settings are kept in parsed form, while
 * single values are looked up as text and converted at each call.
 */
#include "services/analytics/FirebaseRemote.h"

#include <fmt/core.h>

#include "data/text/Numbers.h"
#include "services/support/DebugAds.h"
#include "services/support/ThreadDispatcher.h"

namespace cricket {

namespace {

constexpr DebugTag kTag = DebugTag::Firebase;
/// "{}" is how the remote side says that it has nothing to change.
constexpr std::size_t kShortestSettings = 3;

// Logs a value on its way out and returns it unchanged. The names are picked by the number of the
// source, so their order must match that of `FetchSource`.
RemoteValue<std::string> logged(std::string_view attempt, std::string_view key, RemoteValue<std::string> found) {
    constexpr std::string_view kSourceNames[]{"StaticValue", "RemoteValue", "DefaultValue"};
    DebugAds::Log(kTag, fmt::format("{} RemoteValue of key '{}' is '{}' with source '{}'", attempt, key, found.Value,
                                    kSourceNames[static_cast<int>(found.Source)]));
    return found;
}

}  // namespace

// Defaults belong here before `InitRemoteConfig`, which hands the table over once.
void FirebaseRemote::AddOrUpdateValue(std::string_view key, std::string value) {
    if (defaults.insert_or_assign(std::string{key}, std::move(value)).second) {
        DebugAds::Log(kTag, fmt::format("RemoteKey Added : {}", key));
    } else {
        DebugAds::LogWarning(kTag, fmt::format("RemoteKey Updated : {}", key));
    }
}

void FirebaseRemote::InitRemoteConfig() {
    DebugAds::Log(kTag, "Enabling firebase RemoteConfig");
    sdk_.setDefaults(defaults, dispatcher_.queued([this] { FetchDataAsync(); }));
    // Doesn't wait for the fetch: from now on `GetValueString` asks the SDK first.
    running_ = true;
}

void FirebaseRemote::FetchDataAsync() {
    DebugAds::Log(kTag, "RemoteConfig Fetching remote data...");
    sdk_.fetch(dispatcher_.queued([this](FetchStatus status) { FetchComplete(status); }));
}

void FirebaseRemote::FetchComplete(FetchStatus status) {
    // On failure the chain ends here. The settings stay as they are, `OnFetchComplete` doesn't run
    // and no new fetch is scheduled.
    if (status != FetchStatus::Success) {
        DebugAds::LogError(kTag, status == FetchStatus::Pending
                                     ? "RemoteConfig Retrieval hasn't finished."
                                     : "RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : Failure");
        return;
    }
    sdk_.activate(dispatcher_.queued([this] {
        DebugAds::Log(
            kTag, fmt::format("RemoteConfig data loaded and ready for use. Last fetch time {}.", sdk_.lastFetchTime()));
        // Comes before the callback, so that the listener already sees the new settings.
        ParseData();
        if (OnFetchComplete) OnFetchComplete();
    }));
}

void FirebaseRemote::ParseData() {
    const std::string text = GetValueString(AdsRemoteSettings::RemoteKey).Value;
    // Without this check "{}", with its 2 characters, would parse well and put all the settings
    // back to their defaults.
    if (text.size() < kShortestSettings) return;
    if (auto settings = AdsRemoteSettings::fromJson(text)) {
        // Replaces the settings as a whole. A field missing from the new text goes back to its
        // default and doesn't keep the value of an earlier fetch.
        adsSettings_ = std::move(settings);
    } else {
        DebugAds::LogWarning(kTag, "The remote AdsSettings can't be read; the settings stay as they were");
    }
}

// Tries the current value first, then the local default, then the built-in settings, so there is
// always something to return. The result is kept, and a later fetch changes it in place: a caller
// who holds the reference sees the new values.
const AdsRemoteSettings& FirebaseRemote::adsSettings() {
    if (!adsSettings_) ParseData();
    if (!adsSettings_) {
        const auto local = defaults.find(AdsRemoteSettings::RemoteKey);
        adsSettings_ =
            AdsRemoteSettings::fromJson(local == defaults.end() ? "" : local->second).value_or(AdsRemoteSettings{});
    }
    return *adsSettings_;
}

// The attempts in the log are the SDK, the local defaults and an empty result. While the SDK is
// running its answer is final, whatever its source; the defaults here are reached then only if it
// throws.
RemoteValue<std::string> FirebaseRemote::GetValueString(std::string_view key) const {
    try {
        if (running_) return logged("1st", key, sdk_.value(key));
    } catch (const std::exception& exception) {
        DebugAds::LogError(kTag, fmt::format("1st RemoteValue of key '{}' failed! {}", key, exception.what()));
    }
    const auto local = defaults.find(key);
    if (local != defaults.end()) return logged("2nd", key, {local->second, FetchSource::DefaultValue});
    return logged("3rd", key, {});
}

RemoteValue<int> FirebaseRemote::GetValueInteger(std::string_view key) const {
    const auto [text, source] = GetValueString(key);
    // The source tells where the text came from, even when the text isn't a number and the value
    // falls back to 0.
    return {parseInt(text).value_or(0), source};
}

RemoteValue<bool> FirebaseRemote::GetValueBoolean(std::string_view key) const {
    const auto [text, source] = GetValueString(key);
    // Only this exact spelling counts: "True" and "1" read as false.
    return {text == "true", source};
}

RemoteValue<float> FirebaseRemote::GetValueFloat(std::string_view key) const {
    const auto [text, source] = GetValueString(key);
    return {parseFloat(text).value_or(0), source};
}

}  // namespace cricket
