#pragma once

#include <string>

#include "autoplay/Lines.h"

namespace cricket::autoplay {

class Hands;

/// Tells of each rewarded video that pays: which network showed it, and what the button that asked for it offered.
/// Made once the game has started, it listens to the game's own ad providers.
class VideoLog {
public:
    VideoLog(const Hands& hands, LineSink sink);

    /// After each step.
    void update();

private:
    const Hands& hands_;
    LineSink sink_;
    std::string network_;
    std::string reward_;
    int rewardsPaid_ = 0;
};

}  // namespace cricket::autoplay
