#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "autoplay/Lines.h"

namespace cricket::autoplay {

/// Notes each request for a review as a viewer sees it: which panel, whose buttons, how long it stayed up, and
/// whether the replay that followed was a review. What it saw goes on the line of the ball that was booked.
class ReviewWatch {
public:
    /// After each step of the game.
    void update();
    /// None when the ball had no request. Forgets it.
    std::optional<Line> takeForBall(bool isWicket);
    /// A problem with the game after a review has been booked: no camera on, or time standing still.
    static std::optional<std::string> problemAfterReview();

private:
    struct Request {
        std::string kind;
        bool byUser = false;
        double openedAt = 0;
        std::optional<std::string> answer;
    };

    void settle();

    std::optional<Request> request_;
    bool wasShown_ = false;
};

}  // namespace cricket::autoplay
