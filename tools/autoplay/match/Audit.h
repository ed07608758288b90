#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/rules/PlayedBall.h"

namespace cricket::autoplay {

/// A second scorer, who holds a match's records to the laws of cricket. Each check gives what is wrong, if anything.
class Audit {
public:
    using Problem = std::optional<std::string>;

    Problem ballBooked(const PlayedBall& ball);
    Problem ballTakenBack();
    static Problem matchEnded();

private:
    struct Entry {
        PlayedBall ball;
        int innings;
        int over;
    };

    static Problem checkSequence(const Entry& last, const Entry& next);

    std::vector<Entry> balls_;
};

}  // namespace cricket::autoplay
