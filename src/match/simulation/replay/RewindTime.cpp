/*
 * Stores positions until `StartRewind`, then plays them from the back of the list, turning the
 * list and the clip's speed at each end.
 */
#include "match/simulation/replay/RewindTime.h"

namespace cricket::sim {

void RewindTime::step() {
    if (!stroke_) return positions_.push_back(ball_.position());
    if (remaining_ == 0) {
        ++count_;
        stroke_->speed = count_ % 2 == 1 ? 1 : -1;
        // A path A, B, C plays C, B, A, then A, B, C.
        std::reverse(positions_.begin(), positions_.end());
        remaining_ = positions_.size();
    }
    if (remaining_ > 0) ball_.setPosition(positions_[--remaining_]);
}

void RewindTime::StartRewind(ClipState& stroke) {
    stroke_ = &stroke;
    stroke.speed = -1;
    remaining_ = positions_.size();
}

void RewindTime::StopRewind() {
    stroke_ = nullptr;
    positions_.clear();
    count_ = 0;
}

}  // namespace cricket::sim
