#pragma once

#include <optional>

#include "engine/time/TaskOwner.h"
#include "match/rules/PlayedBall.h"
#include "match/rules/RulesWidgets.h"

namespace cricket {
class RewardCounters;
}

namespace cricket::rules {

/// The moments that go against the user. Each is granted at most once a match.
enum class Rebowl { ThirdWide, FirstSixConceded, LastBall, FirstWicket, LastWicket, Duck };

/// Offers to bowl the last ball again in return for watching a video.
class RebowlOffers : public Tracked {
public:
    /// Exactly one of the two is called, once.
    struct Outcome {
        Action declined;
        Action granted;
    };

    explicit RebowlOffers(const RebowlWidgets& widgets);

    /// To be asked before the ball is scored. None while no video can be shown.
    static std::optional<Rebowl> dueFor(const PlayedBall& ball, const RewardCounters& counters);
    static void forgetGrants();

    /// Slows the game down and counts five real seconds.
    void open(Rebowl kind, Outcome outcome);

private:
    struct Offer {
        Rebowl kind;
        Outcome outcome;
    };

    void RebowlSelected();
    Sequence awaitVideo();
    void grant();
    void decline();
    /// Returns the offer that was open.
    Offer DisableRVPopUp();

    RebowlWidgets widgets_;
    std::optional<Offer> offer_;
    TaskOwner tasks_;
};

}  // namespace cricket::rules
