#pragma once

#include "match/simulation/bowling/Delivery.h"
#include "match/simulation/field/Field.h"
#include "match/simulation/replay/ReplayRecord.h"

/// What an umpire makes of what he sees. Positions are in world metres.
namespace cricket::sim {

/// `outermostFootX` is that of the batsman's foot farthest to the leg side.
bool isWideBall(float ballX, Hand hand, float batsmanX, float outermostFootX);

/// None when the ball is so plainly missing the stumps that nobody asks.
std::optional<LbwAppeal> judgePadContact(const Flight& atImpact, float xAtStumps, float pitchedAtX);

/// The z of the points by which the striker can be in his ground.
struct Grounding {
    float batEdge = 0;
    float leftLegEdge = 0;
    float rightLegEdge = 0;
    float leftShoeBackEdge = 0;
    float rightShoeBackEdge = 0;
};

Grounding groundingOf(const StrikerPoints& striker);

RunOutAttempt judgeRunOut(const Grounding& striker);

/// The batsman short of the broken wicket: whoever is in that half of the pitch.
bool isStrikerRunOut(End broken, float strikerZ);

/// The frames of a stroke for which the batsman is down the pitch.
struct Charge {
    Shot shot;
    /// The frame at which his own clip starts him back; none when he has to scramble.
    std::optional<float> returnFrame;
    float firstFrameOut = 0;
    float lastFrameOut = 0;
};

/// Null for a stroke that can't end in a stumping.
const Charge* chargeOf(Shot shot);
bool IsStumpOut(const Charge& charge, float shotFrame);
bool IsStumpOut2(const Grounding& striker, float returnFrame);

/// The clip of the stumps that a ball hits at this x.
std::string_view StumpAnimation(BowlerKind bowler, float contactX);

}  // namespace cricket::sim
