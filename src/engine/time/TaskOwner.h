#pragma once

#include <memory>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/time/Clock.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"

namespace cricket {

class Job;

/// Controls one sequence, delayed call or tween. Dropping it leaves the work running; an empty one does nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool running() const;
    /// For good, and without its completion. Safe from inside the work itself.
    void stop();
    void pause();
    void resume();

private:
    std::weak_ptr<Job> job_;
};

/// Starts timed work that dies with it. Every component is one; any other class can hold one.
class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner() { retire(); }

    Task start(Sequence sequence);
    Task play(Tween tween);
    /// Delayed calls, in game seconds and in real seconds; never in the step that asks for them.
    Task after(float delay, Action action);
    Task afterReal(float delay, Action action);
    Task repeat(float firstDelay, float interval, Action action);

    void stopAllTasks();

protected:
    /// Stops all of its work, and any that it is asked to start from now on.
    void retire() { *wanted_ = false; }

private:
    std::shared_ptr<bool> wanted_ = std::make_shared<bool>(true);
};

/// Stops every tween or chain that moves `target`, whoever owns it.
void stopTweensOf(const Tracked& target);

}  // namespace cricket
