/*
 * Queues callbacks and runs them later, either from step() on the caller's thread or on a worker
 * thread that sleeps until something is posted. Both paths swap the whole queue out before running
 * it, so a callback that sends again adds to the next batch and leaves the running one
 * undisturbed.
 */
#include "platform/services/Courier.h"

#include <utility>

namespace cricket::platform {

Courier::Courier(Delivery delivery) : delivery_(delivery) {
    if (delivery == Delivery::OnWorker) worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void Courier::post(Action delivery) {
    const std::lock_guard lock{mutex_};
    waiting_.push_back(std::move(delivery));
    posted_.notify_one();
}

void Courier::step() {
    if (delivery_ != Delivery::InStep) return;
    for (const Action& deliver : std::exchange(waiting_, {})) deliver();
}

void Courier::stop() {
    // Assigning an empty jthread requests a stop and then joins. The batch being delivered is
    // finished, but whatever is still queued is dropped.
    worker_ = {};
}

void Courier::work(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    while (posted_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        const std::vector<Action> batch = std::exchange(waiting_, {});
        // Callbacks run unlocked, because one that sends again would otherwise wait for the mutex
        // its own thread holds.
        lock.unlock();
        for (const Action& deliver : batch) deliver();
        lock.lock();
    }
}

}  // namespace cricket::platform
