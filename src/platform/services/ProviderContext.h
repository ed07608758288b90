#pragma once

#include <fmt/core.h>

#include "platform/services/Courier.h"
#include "platform/services/ServiceSettings.h"

namespace cricket::platform {

/// What the local providers share.
struct ProviderContext {
    ServiceSettings settings;
    Courier courier;
    /// When set, hears a line for each request that reaches a provider. Analytics events come on any thread.
    std::function<void(std::string)> observer;

    template <class... Args>
    void report(fmt::format_string<Args...> format, Args&&... args) const {
        if (observer) observer(fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace cricket::platform
