#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Handle.h"
#include "platform/services/ServiceOptions.h"

namespace cricket::platform {

/// Delivers the local services' answers, in the order they were sent and never from inside the call that asked.
class Courier {
public:
    explicit Courier(Delivery delivery);

    /// An empty callback is skipped.
    template <class Callback, class... Arguments>
    void send(const Callback& callback, Arguments... arguments) {
        if (callback) post([callback, arguments...] { callback(arguments...); });
    }

    void step();
    /// Waits for what the worker has in hand, and ends it.
    void stop();

private:
    void post(Action delivery);
    void work(const std::stop_token& stop);

    const Delivery delivery_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::vector<Action> waiting_;
    std::jthread worker_;
};

}  // namespace cricket::platform
