#pragma once

namespace cricket::sim {

/// How the umpires ask for a replay of the ball just played, or let it go unseen. `MatchController` answers.
class ReplayRequests {
public:
    virtual ~ReplayRequests() = default;

    virtual void ShowReplay() = 0;
    /// Whatever was waiting for the replay follows at once: the third umpire's verdict, or the booking.
    virtual void SkipReplay() = 0;
};

}  // namespace cricket::sim
