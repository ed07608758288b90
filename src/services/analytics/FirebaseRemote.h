#pragma once

#include <optional>

#include "services/analytics/AdsRemoteSettings.h"
#include "services/sdk/RemoteConfigSdk.h"

namespace cricket {

class ThreadDispatcher;

/// The remote configuration, with local defaults that answer until it is running.
class FirebaseRemote {
public:
    FirebaseRemote(RemoteConfigSdk& sdk, const ThreadDispatcher& dispatcher) : sdk_(sdk), dispatcher_(dispatcher) {}

    /// After each fetch that succeeds, once `adsSettings` is up to date.
    Action OnFetchComplete;

    /// Numbers and truth values are given as their text.
    void AddOrUpdateValue(std::string_view key, std::string value);
    /// Hands over the defaults and fetches.
    void InitRemoteConfig();

    // A value that isn't of the type reads as zero.
    RemoteValue<std::string> GetValueString(std::string_view key) const;
    RemoteValue<int> GetValueInteger(std::string_view key) const;
    RemoteValue<bool> GetValueBoolean(std::string_view key) const;
    RemoteValue<float> GetValueFloat(std::string_view key) const;

    /// Read at the first call and after each fetch. A text that can't be read changes nothing.
    const AdsRemoteSettings& adsSettings();

private:
    void FetchDataAsync();
    void FetchComplete(FetchStatus status);
    void ParseData();

    RemoteConfigSdk& sdk_;
    const ThreadDispatcher& dispatcher_;
    RemoteTexts defaults;
    std::optional<AdsRemoteSettings> adsSettings_;
    bool running_ = false;
};

}  // namespace cricket
