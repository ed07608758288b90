#pragma once

#include <optional>

#include "match/simulation/Play.h"
#include "match/simulation/replay/RewindTime.h"
#include "match/simulation/review/ReviewReplay.h"

namespace cricket::sim {

/// The replay of a catch behind under review: the ball's last metres past the bat filmed in slow motion, close up
/// and in infrared, over the sound from the stump; then that piece of its path rocked to and fro with the bat, and
/// frozen on the moment they pass for the third umpire's verdict.
class EdgeReplay {
public:
    EdgeReplay(Play& play, const ReviewTools& tools, ReviewOutcome& outcome)
        : play_(play), tools_(tools), outcome_(outcome) {}

    /// Before the replay of a decision of out or not out.
    void begin(bool givenOut);
    /// In every step of the replay, while the ball flies: it starts the slow motion short of the bat.
    void watch(const Vec3& at, float contactZ);

    /// Slowed this much, the ball takes some seconds to pass the bat.
    static constexpr float kTimeScale = 0.035F;
    /// The passes along the recorded path; the verdict comes on the last, as the ball reaches the bat.
    static constexpr int kPasses = 5;

private:
    Sequence playTheEdge(Vec3 contact, float contactZ);
    Sequence recordThePath(float contactZ);
    Sequence rockToAndFro(float contactZ);
    void listen(float contactZ) const;
    void placeCameras(const Vec3& contact) const;
    Sequence giveTheDecision();

    Play& play_;
    const ReviewTools& tools_;
    ReviewOutcome& outcome_;

    bool givenOut_ = false;
    bool edged_ = false;
    bool fixed_ = false;
    std::optional<RewindTime> rewind_;
    /// Outlives the replay's own work, which is stopped whenever the field is reset.
    TaskOwner tasks_;
};

/// Whether a sweep of the bat across the ball from `from` to `to` met the moment of contact, which lies between `low`
/// and `high`. A step that jumps right over it counts, so that a slow frame can't make the picture miss it.
bool sweepsThrough(float from, float to, float low, float high);

}  // namespace cricket::sim
