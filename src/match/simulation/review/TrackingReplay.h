#pragma once

#include "match/simulation/Play.h"
#include "match/simulation/review/LbwTracking.h"
#include "match/simulation/review/ReviewReplay.h"

namespace cricket::sim {

/// The replay of a leg-before decision under review, with ball tracking: the ball's path is drawn in red to the pad
/// and on in blue to the stumps, as tracking projects it, while the panel's rows open, and then the third umpire
/// gives his verdict.
class TrackingReplay {
public:
    TrackingReplay(Play& play, const ReviewTools& tools, ReviewOutcome& outcome)
        : play_(play), tools_(tools), outcome_(outcome) {}

    /// Before the replay of a decision of out or not out, asked for by the batting side or the fielding side.
    void begin(bool givenOut, bool battingSide);
    /// In every step of the replay, while the ball flies.
    void watch(const Vec3& at, float contactZ);

private:
    /// What the replay has seen of the ball so far.
    struct Tracked {
        TrackedBall ball;
        bool fixed = false;
        bool pitched = false;
        bool impacted = false;
        bool atTheStumps = false;
        ImpactCall impact;
    };

    void fixOnTheCrease();
    void leaveTheTrail(const Vec3& at) const;
    void showRow(TrackingRow row, const TrackingLine& line) const;
    void seeThePitching(const Vec3& at);
    void seeTheImpact(const Vec3& at);
    void seeTheStumps(const Vec3& at);
    Sequence holdOnTheImpact();
    Sequence showTheStumps();
    Sequence lookDownThePitch();
    Sequence giveTheDecision();

    Play& play_;
    const ReviewTools& tools_;
    ReviewOutcome& outcome_;

    bool givenOut_ = false;
    bool battingSide_ = true;
    Tracked tracked_;
    /// Outlives the replay's own work, which is stopped whenever the field is reset.
    TaskOwner tasks_;
};

}  // namespace cricket::sim
