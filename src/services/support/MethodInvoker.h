#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace cricket {

/// The services' delayed actions. For the main thread only.
class MethodInvoker {
public:
    /// `delay` is in game seconds, or in real ones with `ignoreTimeScale`.
    void InvokeDelayed(Action action, float delay, bool ignoreTimeScale);

    /// Once a step. Those that are due run in the order they were asked for; one that throws is logged and dropped.
    void ExecuteDelayedActions();

private:
    struct DelayedActionData {
        Action action;
        float delay;
        bool ignoreTimeScale;
    };

    std::vector<DelayedActionData> delayedActions_;
};

}  // namespace cricket
