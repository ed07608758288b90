#pragma once

#include <memory>
#include <vector>

#include "engine/time/TaskOwner.h"

namespace cricket {

/// A sequence or a tween under way. Stopping only marks it, so that it is never freed while it runs.
class Job {
public:
    explicit Job(std::shared_ptr<const bool> wanted) : wanted_(std::move(wanted)) {}
    virtual ~Job() = default;

    bool paused = false;

    bool stopped() const { return stopped_ || !*wanted_; }
    void stop() { stopped_ = true; }
    void run(const Clock& clock) {
        if (!stopped() && !paused && !advance(clock)) stop();
    }
    virtual bool moves(const Tracked& /*target*/) const { return false; }

private:
    /// False once it has ended.
    virtual bool advance(const Clock& clock) = 0;

    std::shared_ptr<const bool> wanted_;
    bool stopped_ = false;
};

/// Runs every owner's jobs, in the order they were started.
struct Scheduler {
    using Jobs = std::vector<std::shared_ptr<Job>>;

    Jobs sequences;
    Jobs tweens;

    /// Sequences and delayed calls, then tweens. Jobs that either list gains while it runs wait for the next step.
    void run(const Clock& clock);
    void freeStopped();
};

}  // namespace cricket
