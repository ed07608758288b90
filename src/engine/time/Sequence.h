#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace cricket {

class Clock;

/// What a sequence can `co_await`. Every wait lasts at least until the next step.
struct Wait {
    std::int64_t afterFrame = -1;
    double until = 0;
    bool realTime = false;

    bool over(const Clock& clock) const;
};

Wait nextFrame();
/// Game seconds: never over while time is frozen.
Wait seconds(float duration);
Wait realSeconds(float duration);

/// A timed sequence: a coroutine that does nothing until `TaskOwner::start` gets it, and then runs at once up to its
/// first wait. It may `co_await` another sequence. Take parameters by value, and don't write one as a capturing
/// lambda: references and captures are gone by the time it resumes.
class [[nodiscard]] Sequence {
public:
    struct promise_type;

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    /// Runs on if the wait is over. False once the sequence has ended.
    bool advance(const Clock& clock);

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Sequence(Frame frame) : frame_(frame) {}
    Frame frame_;
};

struct Sequence::promise_type {
    struct Nested {
        bool finishedAtOnce;
        bool await_ready() const noexcept { return finishedAtOnce; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    promise_type() = default;
    Sequence get_return_object() { return Sequence{Frame::from_promise(*this)}; }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    [[noreturn]] static void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    Nested await_transform(Sequence&& inner);

    Wait wait;
    Sequence awaited{Frame{}};
};

}  // namespace cricket
