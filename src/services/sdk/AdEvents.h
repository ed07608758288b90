#pragma once

#include <functional>

#include "engine/core/Handle.h"

namespace cricket {

/// What a network tells of an ad. Any handler may be empty. An ad that opens is closed in the end, after any reward.
template <class Revenue>
struct AdEvents {
    Action loaded;
    Action loadFailed;
    Action opened;
    Action failedToShow;
    Action clicked;
    Action rewarded;
    Action closed;
    std::function<void(const Revenue&)> paid;
};

}  // namespace cricket
