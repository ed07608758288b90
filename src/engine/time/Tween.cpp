/*
 * Runs a tween as a tree: a chain is a tween whose children hold their start times in `delay_`.
 * The outermost adds up elapsed time in `advance`; `seek` turns it into a pass and a time within
 * that pass, and `seekInPass` applies the value and hands the time down to the children. Callbacks
 * may stop the work midway, so `stopped` travels down too.
 */
#include "engine/time/Tween.h"

#include <limits>

namespace cricket {

namespace {
constexpr float kRoundingSeconds = 1e-5F;
}

Tween::Tween(float seconds, Begin begin, Tracked* target) : seconds_(std::max(seconds, 0.F)), begin_(std::move(begin)) {
    if (target) target_.emplace(target);
}

Tween Tween::ease(Ease curve) && {
    ease_ = curve;
    return std::move(*this);
}

Tween Tween::delay(float seconds) && {
    delay_ = seconds;
    return std::move(*this);
}

Tween Tween::unscaled() && {
    unscaled_ = true;
    return std::move(*this);
}

Tween Tween::loops(int count, LoopMode mode) && {
    loops_ = count == kForever ? kForever : std::max(count, 1);
    loopMode_ = mode;
    return std::move(*this);
}

Tween Tween::onComplete(Action action) && {
    onComplete_ = std::move(action);
    return std::move(*this);
}

// Moves the start that `with` shares. Adding 1 second, then 2, with 0.5 gives starts of 0, 1 and
// 1, and a length of 3.
Tween Tween::then(Tween next) && {
    lastStart_ = seconds_;
    return std::move(*this).with(std::move(next));
}

Tween Tween::with(Tween other) && {
    const float start = lastStart_;
    return std::move(*this).at(start, std::move(other));
}

Tween Tween::at(float seconds, Tween other) && {
    other.delay_ += seconds;
    seconds_ = std::max(seconds_, other.totalSeconds());
    // In order of starting, so that where two move the same thing the later one has the last word.
    const auto place = std::ranges::upper_bound(children_, other.delay_, {}, &Tween::delay_);
    children_.insert(place, std::move(other));
    return std::move(*this);
}

Tween Tween::wait(float seconds) && {
    seconds_ += seconds;
    return std::move(*this);
}

Tween Tween::call(Action action) && {
    return std::move(*this).then(Tween{}.onComplete(std::move(action)));
}

bool Tween::advance(float seconds, const std::function<bool()>& stopped) {
    elapsed_ += seconds;
    seek(static_cast<float>(elapsed_), stopped);
    return !finished_;
}

bool Tween::moves(const Tracked& target) const {
    if (target_ && target_->get() == &target) return true;
    return std::ranges::any_of(children_, [&](const Tween& child) { return child.moves(target); });
}

float Tween::totalSeconds() const {
    return loops_ == kForever ? std::numeric_limits<float>::infinity() : delay_ + seconds_ * static_cast<float>(loops_);
}

void Tween::seek(float time, const std::function<bool()>& stopped) {
    if (target_ && !*target_) finished_ = true;
    if (finished_ || time + kRoundingSeconds < delay_ || stopped()) return;
    // Read only once: `rewind` keeps `apply_`, so each pass of a loop begins from the same value.
    if (begin_ && !apply_) apply_ = begin_();

    const float running = std::max(time - delay_, 0.F);
    // The first pass is set apart because an endless child makes a chain infinitely long, and
    // infinity times zero isn't a number.
    const auto intoPass = [&] { return pass_ == 0 ? running : running - seconds_ * static_cast<float>(pass_); };
    // A long step can end several passes. With three passes of 0.5 seconds, a time of 1.2 finishes
    // two and goes 0.2 into the third, so their end values aren't skipped.
    while (intoPass() + kRoundingSeconds >= seconds_) {
        seekInPass(seconds_, stopped);
        if (stopped()) return;
        // No length means a single pass, whatever the count; with `kForever` this loop would
        // otherwise never end.
        if (++pass_ == loops_ || seconds_ == 0) {
            finished_ = true;
            if (onComplete_) onComplete_();
            return;
        }
        for (Tween& child : children_) child.rewind();
    }
    seekInPass(std::max(intoPass(), 0.F), stopped);
}

void Tween::seekInPass(float time, const std::function<bool()>& stopped) {
    if (apply_) {
        const float fraction = seconds_ > 0 ? time / seconds_ : 1;
        // Odd passes retrace the curve: a quarter of the way into the second, `eased` gets 0.75.
        const bool backwards = loopMode_ == LoopMode::Yoyo && pass_ % 2 == 1;
        apply_(eased(ease_, backwards ? 1 - fraction : fraction));
    }
    for (Tween& child : children_) child.seek(time, stopped);
}

void Tween::rewind() {
    pass_ = 0;
    finished_ = false;
    for (Tween& child : children_) child.rewind();
}

}  // namespace cricket
