/*
 * Wraps sequences and tweens as jobs for the current engine's scheduler and ties each to its owner
 * by a shared flag, which the owner clears to stop them all without keeping a list. Delayed and
 * repeated calls are coroutines that go through `start`. The scheduler's lists own the jobs; a
 * `Task` only points weakly, so it may outlive its job.
 */
#include "engine/time/TaskOwner.h"

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"

namespace cricket {

namespace {

class SequenceJob final : public Job {
public:
    SequenceJob(std::shared_ptr<const bool> wanted, Sequence sequence)
        : Job(std::move(wanted)), sequence_(std::move(sequence)) {}

private:
    bool advance(const Clock& clock) override { return sequence_.advance(clock); }

    Sequence sequence_;
};

class TweenJob final : public Job {
public:
    TweenJob(std::shared_ptr<const bool> wanted, Tween tween) : Job(std::move(wanted)), tween_(std::move(tween)) {}

    bool moves(const Tracked& target) const override { return tween_.moves(target); }

private:
    bool advance(const Clock& clock) override {
        const float elapsed = tween_.runsOnRealTime() ? clock.unscaledDelta() : clock.delta();
        return tween_.advance(elapsed, [this] { return stopped(); });
    }

    Tween tween_;
};

Sequence callAfter(Wait wait, Action action) {
    co_await wait;
    action();
}

Sequence callRepeatedly(float firstDelay, float interval, Action action) {
    // Counted from when each call was due, so that the steps' rounding doesn't add up.
    for (Wait wait = seconds(firstDelay);; wait.until += interval) {
        // Renewed each round, so that an overdue call still waits for the next step: an interval
        // shorter than a step gives one call a step, not several.
        wait.afterFrame = clock().frame();
        co_await wait;
        action();
    }
}

Scheduler& scheduler() {
    return Engine::current().scheduler;
}

}  // namespace

bool Task::running() const {
    const auto job = job_.lock();
    return job && !job->stopped();
}

void Task::stop() {
    if (const auto job = job_.lock()) job->stop();
}

void Task::pause() {
    if (const auto job = job_.lock()) job->paused = true;
}

void Task::resume() {
    if (const auto job = job_.lock()) job->paused = false;
}

Task TaskOwner::start(Sequence sequence) {
    const auto job = std::make_shared<SequenceJob>(wanted_, std::move(sequence));
    // Listed before it runs, so that sequences it starts on the way to its first wait come after
    // it.
    scheduler().sequences.push_back(job);
    job->run(clock());
    return Task{job};
}

Task TaskOwner::play(Tween tween) {
    // Not run here. Tweens come second in the scheduler's run, so one played by a sequence there
    // gets its first update in the same step.
    return Task{scheduler().tweens.emplace_back(std::make_shared<TweenJob>(wanted_, std::move(tween)))};
}

Task TaskOwner::after(float delay, Action action) {
    return start(callAfter(seconds(delay), std::move(action)));
}

Task TaskOwner::afterReal(float delay, Action action) {
    return start(callAfter(realSeconds(delay), std::move(action)));
}

Task TaskOwner::repeat(float firstDelay, float interval, Action action) {
    return start(callRepeatedly(firstDelay, interval, std::move(action)));
}

void TaskOwner::stopAllTasks() {
    // A retired owner must keep its cleared flag; a fresh one would let it start work again.
    if (!*wanted_) return;
    *wanted_ = false;
    wanted_ = std::make_shared<bool>(true);
}

void stopTweensOf(const Tracked& target) {
    for (const auto& job : scheduler().tweens) {
        if (job->moves(target)) job->stop();
    }
}

}  // namespace cricket
