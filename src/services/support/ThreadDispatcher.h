#pragma once

#include <memory>
#include <utility>

#include "engine/core/Handle.h"

namespace cricket {

/// Carries work from the services' threads to the main thread.
class ThreadDispatcher {
public:
    ThreadDispatcher();

    /// From any thread.
    void Enqueue(Action action) const { enqueueOn(queue_, std::move(action)); }

    /// A callback to give to a service. Called from any thread, it queues `handler` with copies of its arguments;
    /// called after the dispatcher has gone, it does nothing. So `handler` may use whatever lives as long as this.
    template <class Handler>
    auto queued(Handler handler) const {
        return [queue = std::weak_ptr{queue_}, handler = std::move(handler)](auto... arguments) {
            enqueueOn(queue, [handler, arguments...] { handler(arguments...); });
        };
    }

    /// On the main thread: runs what is queued, in order, and whatever that queues. One that throws stops no other.
    void ExecuteEvents();

private:
    struct Queue;

    static void enqueueOn(const std::weak_ptr<Queue>& queue, Action action);

    std::shared_ptr<Queue> queue_;
};

}  // namespace cricket
