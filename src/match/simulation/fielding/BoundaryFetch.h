#pragma once

#include "match/simulation/fielding/Chase.h"

namespace cricket::sim {

/// A beaten fielder walks to the boards for the ball. It is only for show: the boundary has been called.
class BoundaryFetch {
public:
    BoundaryFetch(Play& play, const Chase& chase) : play_(play), chase_(chase) {}

    void reset();
    void update();

private:
    void stoop();

    Play& play_;
    const Chase& chase_;
    Person* fetcher_ = nullptr;
    const ClipState* pickUp_ = nullptr;
};

}  // namespace cricket::sim
