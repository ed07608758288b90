/*
 * Counts each delayed action down by the step's time, and takes it out and runs it once nothing of
 * its delay is left.
 */
#include "services/support/MethodInvoker.h"

#include "engine/time/Clock.h"
#include "services/support/DebugAds.h"

namespace cricket {

void MethodInvoker::InvokeDelayed(Action action, float delay, bool ignoreTimeScale) {
    delayedActions_.push_back({std::move(action), delay, ignoreTimeScale});
}

void MethodInvoker::ExecuteDelayedActions() {
    // By index, because an action may ask for more.
    for (std::ptrdiff_t i = 0; i < std::ssize(delayedActions_);) {
        // Found anew on each turn, because an action that asks for more may make the vector
        // reallocate.
        const auto entry = delayedActions_.begin() + i;
        entry->delay -= entry->ignoreTimeScale ? clock().unscaledDelta() : clock().delta();
        if (entry->delay > 0) {
            ++i;
            continue;
        }
        // Moved out and erased before it runs, while the iterator still holds. The next entry
        // slides into place i, hence no increment.
        const Action due = std::move(entry->action);
        delayedActions_.erase(entry);
        try {
            due();
        } catch (const std::exception& exception) {
            DebugAds::LogException(DebugTag::Dispatcher, exception);
        } catch (...) {
            DebugAds::LogError(DebugTag::Dispatcher, "A delayed action threw something unknown, and was dropped");
        }
    }
}

}  // namespace cricket
