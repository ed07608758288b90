/*
 * Keeps default, fetched and active texts in separate maps, so that a fetch doesn't change what
 * value() returns until activate() is called.
 */
#pragma once

#include "services/sdk/RemoteConfigSdk.h"

namespace cricket::platform {

struct ProviderContext;

/// Fetches from the profile's settings rather than from a server.
class LocalRemoteConfig final : public RemoteConfigSdk {
public:
    explicit LocalRemoteConfig(ProviderContext& context) : context_(context) {}

    void setDefaults(RemoteTexts defaults, Action done) override;
    void fetch(std::function<void(FetchStatus)> answer) override;
    void activate(Action done) override;
    // In Unix seconds, and still 0 if no fetch has succeeded.
    std::int64_t lastFetchTime() const override { return fetchTime_; }
    RemoteValue<std::string> value(std::string_view key) const override;

private:
    ProviderContext& context_;
    RemoteTexts defaults_;
    RemoteTexts fetched_;
    RemoteTexts active_;
    std::int64_t fetchTime_ = 0;
};

}  // namespace cricket::platform
