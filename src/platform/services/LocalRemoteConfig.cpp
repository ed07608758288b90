/*
 * Passes remote values through two stages: fetch() copies them from the settings into fetched_,
 * and activate() makes that copy the active one. value() looks among the active values first and
 * then among the defaults.
 */
#include "platform/services/LocalRemoteConfig.h"

#include "engine/Device.h"
#include "platform/services/ProviderContext.h"

namespace cricket::platform {

void LocalRemoteConfig::setDefaults(RemoteTexts defaults, Action done) {
    defaults_ = std::move(defaults);
    context_.courier.send(done);
}

void LocalRemoteConfig::fetch(std::function<void(FetchStatus)> answer) {
    const bool fails = context_.settings.analyticsFailure == AnalyticsFailure::Fetch;
    if (!fails) {
        // A failed fetch skips this, so the values and the time of the last success remain.
        fetched_ = context_.settings.remote;
        fetchTime_ = device().unixSeconds();
    }
    context_.courier.send(answer, fails ? FetchStatus::Failure : FetchStatus::Success);
}

void LocalRemoteConfig::activate(Action done) {
    active_ = fetched_;
    context_.courier.send(done);
}

RemoteValue<std::string> LocalRemoteConfig::value(std::string_view key) const {
    if (const auto found = active_.find(key); found != active_.end()) return {found->second, FetchSource::RemoteValue};
    const auto fallback = defaults_.find(key);
    // A key found in neither map gives a default-constructed value, not an error.
    if (fallback == defaults_.end()) return {};
    return {fallback->second, FetchSource::DefaultValue};
}

}  // namespace cricket::platform
