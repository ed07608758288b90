#include "services/support/ThreadDispatcher.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "services/ads/AdConstants.h"
#include "services/support/DebugAds.h"

namespace cricket {

struct ThreadDispatcher::Queue {
    std::mutex mutex;
    std::vector<Action> adEventsQueue;
    /// Spares nearly every step the lock.
    std::atomic<bool> adEventsQueueEmpty = true;

    std::vector<Action> takeAll() {
        const std::lock_guard lock{mutex};
        adEventsQueueEmpty = true;
        return std::exchange(adEventsQueue, {});
    }
};

ThreadDispatcher::ThreadDispatcher() : queue_(std::make_shared<Queue>()) {}

void ThreadDispatcher::enqueueOn(const std::weak_ptr<Queue>& queue, Action action) {
    const auto live = queue.lock();
    if (!live || !action) return;
    const std::lock_guard lock{live->mutex};
    live->adEventsQueue.push_back(std::move(action));
    live->adEventsQueueEmpty = false;
}

void ThreadDispatcher::ExecuteEvents() {
    // The lock isn't held while the actions run: they call into services that may be waiting to queue more.
    while (!queue_->adEventsQueueEmpty) {
        for (const Action& action : queue_->takeAll()) {
            try {
                action();
            } catch (const std::exception& exception) {
                if (AdConstants::UseLogs()) DebugAds::LogException(DebugTag::Dispatcher, exception);
            } catch (...) {
                // Anything else thrown would lose the rest of the batch, which is already out of the queue.
                if (AdConstants::UseLogs())
                    DebugAds::LogError(DebugTag::Dispatcher, "A queued action threw something unknown");
            }
        }
    }
}

}  // namespace cricket
