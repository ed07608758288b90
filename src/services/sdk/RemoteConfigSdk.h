#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace cricket {

enum class FetchSource { StaticValue, RemoteValue, DefaultValue };

template <class T>
struct RemoteValue {
    T Value{};
    FetchSource Source = FetchSource::StaticValue;
};

enum class FetchStatus { Success, Failure, Pending };

using RemoteTexts = std::map<std::string, std::string, std::less<>>;

/// Values of every type travel as text.
class RemoteConfigSdk {
public:
    virtual ~RemoteConfigSdk() = default;

    virtual void setDefaults(RemoteTexts defaults, Action done) = 0;
    /// Never from a cache.
    virtual void fetch(std::function<void(FetchStatus)> answer) = 0;
    /// Makes what was fetched the values in use.
    virtual void activate(Action done) = 0;
    /// In seconds since 1970.
    virtual std::int64_t lastFetchTime() const = 0;
    /// May throw.
    virtual RemoteValue<std::string> value(std::string_view key) const = 0;
};

}  // namespace cricket
