#include "engine/time/Scheduler.h"

namespace cricket {

void Scheduler::run(const Clock& clock) {
    for (Jobs* jobs : {&sequences, &tweens}) {
        for (std::size_t i = 0, count = jobs->size(); i < count; ++i) (*jobs)[i]->run(clock);
    }
}

void Scheduler::freeStopped() {
    // Freeing a job runs the destructors of what it captured, so the lists must be in order by then.
    Jobs ended;
    for (Jobs* jobs : {&sequences, &tweens}) {
        for (auto& job : *jobs) {
            if (job->stopped()) ended.push_back(std::move(job));
        }
        std::erase(*jobs, nullptr);
    }
}

}  // namespace cricket
