#pragma once

#include "autoplay/Session.h"
#include "autoplay/player/MatchPlayer.h"
#include "match/simulation/BallResult.h"

namespace cricket::autoplay {

enum class BallKind { Legal, Wide, NoBall };

/// A ball as a scorer would call it. It is the striker who faces it and, if anyone is, who is out.
struct Call {
    BallKind kind = BallKind::Legal;
    int runsScored = 0;
    int extraRun = 0;  ///< With the penalty of a wide or a no-ball.
    WicketType wicketType = WicketType::None;
    bool isBoundary = false;
};

/// Stands in for the field: nothing is bowled, and the rules are told how each ball went. The screens between the
/// balls are the real ones.
class Scorer {
public:
    /// The session must be in the match scene.
    explicit Scorer(Session& session);

    /// Goes through the screens until the rules ask for a ball. False when the match ends instead.
    bool awaitBall();
    /// The call as the result of the ball in play.
    static BallResult resultOf(const Call& call);
    /// Posts the result of the ball in play, and takes one step.
    void post(const BallResult& result);

private:
    Session& session_;
    MatchPlayer player_;
};

}  // namespace cricket::autoplay
