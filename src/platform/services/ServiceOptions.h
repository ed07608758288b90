#pragma once

#include <string>

#include "platform/services/ServiceSettings.h"

namespace cricket::platform {

enum class Delivery {
    /// On the main thread, within a step, so that a run can be repeated exactly.
    InStep,
    /// From another thread, as real services answer.
    OnWorker,
};

struct ServiceOptions {
    ServiceSettings settings;
    /// Where analytics are kept; empty keeps none.
    std::string profileFolder;
    Delivery delivery = Delivery::InStep;
};

}  // namespace cricket::platform
