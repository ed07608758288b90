#pragma once

#include <optional>

#include "engine/time/Sequence.h"
#include "engine/time/TaskOwner.h"
#include "match/rules/PlayedBall.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/MatchRules.h"

namespace cricket::rules {

struct Crew;

/// A boundary that has just been the subject of a rebowl offer is not cheered afterwards.
enum class Overlay { Shown, Withheld };

/// What is shown of a booked ball before play goes on, in this order: a milestone, an overlay, the replay, and the
/// batsmen's walks. Whichever comes last leads to the over check.
class Aftermath {
public:
    explicit Aftermath(Crew& crew) : crew_(crew) {}

    void begin(const PlayedBall& ball, std::optional<Milestone> milestone, Overlay overlay);
    void newBall();

    // The field and the review panels also use these two for a ball that has yet to be booked.
    void InitAnimation(Celebration type);
    void AnimationCompleted();
    /// Goes on only if that replay was the booked ball's own: any other ends in the field posting its result.
    void replayEnded();

    Celebration lastCelebration() const { return stateVar_; }
    bool dismissed() const { return ball_ && ball_->wicket(); }

private:
    Sequence waitForBatsmanCelebration(Milestone milestone, Overlay overlay);
    void cheer(Overlay overlay);
    void replay(bool shown);

    Crew& crew_;
    std::optional<PlayedBall> ball_;  ///< From its booking until the next ball.
    bool replayLeadsOn_ = false;
    Celebration stateVar_ = Celebration::None;
    TaskOwner tasks_;
};

}  // namespace cricket::rules
