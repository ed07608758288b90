/*
 * Decides when a suspended coroutine may go on: `advance` drives the awaited inner sequence first,
 * and resumes the outer one only once that has ended and its own wait is over.
 */
#include "engine/time/Sequence.h"

#include "engine/time/Clock.h"

namespace cricket {

namespace {
/// Sums of sixtieths never land on a whole number of seconds exactly.
constexpr double kRoundingSeconds = 1e-6;
}  // namespace

bool Wait::over(const Clock& clock) const {
    return clock.frame() > afterFrame && (realTime ? clock.realNow() : clock.now()) + kRoundingSeconds >= until;
}

Wait nextFrame() {
    return {.afterFrame = clock().frame()};
}

Wait seconds(float duration) {
    return {.afterFrame = clock().frame(), .until = clock().now() + duration};
}

Wait realSeconds(float duration) {
    return {.afterFrame = clock().frame(), .until = clock().realNow() + duration, .realTime = true};
}

Sequence::~Sequence() {
    if (frame_) frame_.destroy();
}

bool Sequence::advance(const Clock& clock) {
    if (!frame_ || frame_.done()) return false;
    promise_type& promise = frame_.promise();
    if (promise.awaited.advance(clock) || !promise.wait.over(clock)) return true;
    frame_.resume();
    return !frame_.done();
}

// The swap leaves a finished earlier inner sequence to be freed with `inner`. The new one runs at
// once to its first wait; if it meets none, the outer doesn't suspend.
Sequence::promise_type::Nested Sequence::promise_type::await_transform(Sequence&& inner) {
    std::swap(awaited.frame_, inner.frame_);
    wait = {};
    return {.finishedAtOnce = !awaited.advance(clock())};
}

}  // namespace cricket
