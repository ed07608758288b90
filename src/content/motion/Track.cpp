/*
 * Keeps one channel's keys and blends between them with cubic Hermite curves. Keys must be added
 * in rising frame order, since at() does a binary search and smooth() divides by the frames
 * between neighbours; smooth() belongs after the last key.
 */
#include "content/motion/Track.h"

#include <algorithm>

namespace cricket::motion {
namespace {

struct Span {
    float frames;
    Vec4 slope;
};

/// The weighted harmonic mean of Fritsch and Butland: level at a turning point, and never steep enough to overshoot.
Vec4 slopeBetween(const Span& before, const Span& after) {
    const float weightBefore = before.frames + 2 * after.frames;
    const float weightAfter = 2 * before.frames + after.frames;
    Vec4 slope{0};
    for (int axis = 0; axis < 4; ++axis) {
        const float in = before.slope[axis];
        const float out = after.slope[axis];
        // Over equal spans, slopes of 1 and 3 give 1.5, not 2. The test also keeps a zero slope
        // out of the divisions.
        if (in * out > 0) slope[axis] = (weightBefore + weightAfter) / (weightBefore / in + weightAfter / out);
    }
    return slope;
}

}  // namespace

void Track::add(float frame, Vec4 value) {
    keys_.push_back({frame, value});
}

void Track::addStop(float frame, Vec4 value) {
    keys_.push_back({.frame = frame, .value = value, .stops = true});
}

void Track::smooth(bool loops) {
    if (keys_.size() < 3) return;
    const auto spanAfter = [this](std::size_t key) {
        const float frames = keys_[key + 1].frame - keys_[key].frame;
        return Span{frames, (keys_[key + 1].value - keys_[key].value) / frames};
    };
    const std::size_t last = keys_.size() - 1;
    for (std::size_t key = 1; key < last; ++key) {
        if (!keys_[key].stops) keys_[key].slope = slopeBetween(spanAfter(key - 1), spanAfter(key));
    }
    // A loop's first and last keys are the same pose, so they share one slope, made from the last
    // span and the first.
    if (loops) keys_.front().slope = keys_.back().slope = slopeBetween(spanAfter(last - 1), spanAfter(0));
}

Vec4 Track::at(float frame) const {
    // Finds the first key after `frame`, so a frame right on a key gives that key's value. There
    // must be at least one key.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), frame, [](float at, const Key& key) { return at < key.frame; });
    if (next == keys_.begin()) return next->value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *(next - 1);
    const float frames = next->frame - from.frame;
    const float t = (frame - from.frame) / frames;
    const float rest = 1 - t;
    // Slopes are per frame, hence the factor `frames`. With both slopes 0, t = 0.25 covers 0.156
    // of the way.
    return from.value + (next->value - from.value) * (t * t * (3 - 2 * t)) +
           (from.slope * rest - next->slope * t) * (t * rest * frames);
}

}  // namespace cricket::motion
