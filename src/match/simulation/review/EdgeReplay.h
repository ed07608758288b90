#pragma once

#include "match/simulation/Play.h"
#include "match/simulation/review/ReviewReplay.h"

namespace cricket::sim {

/// The replay of a catch behind under review: the bat and ball swept to and fro across the moment they pass, close up
/// and in infrared, over the sound from the stump, and then the third umpire's verdict.
class EdgeReplay {
public:
    EdgeReplay(Play& play, const ReviewTools& tools, ReviewOutcome& outcome)
        : play_(play), tools_(tools), outcome_(outcome) {}

    /// Before the replay of a decision of out or not out.
    void begin(bool givenOut);
    /// In every step of the replay, while the ball flies: it stops the ball short of the bat.
    void watch(const Vec3& at, float contactZ);

private:
    Sequence playTheEdge(Vec3 contact, float clipAtContact);
    void placeCameras(const Vec3& contact) const;
    Sequence giveTheDecision();

    Play& play_;
    const ReviewTools& tools_;
    ReviewOutcome& outcome_;

    bool givenOut_ = false;
    bool fixed_ = false;
    /// Outlives the replay's own work, which is stopped whenever the field is reset.
    TaskOwner tasks_;
};

/// Whether a sweep of the bat across the ball from `from` to `to` met the moment of contact, which lies between `low`
/// and `high`. A step that jumps right over it counts, so that a slow frame can't make the picture miss it.
bool sweepsThrough(float from, float to, float low, float high);

}  // namespace cricket::sim
