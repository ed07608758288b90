#include "match/simulation/umpiring/Judgements.h"

#include "engine/scene/SceneObject.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr std::array<Charge, 7> kCharges{{
    {Shot::bt6CoverDrive, 71, 22, 87},
    {Shot::bt6LegGlance, 61, 16, 83},
    {Shot::bt6OnDrive, std::nullopt},
    {Shot::loftLegSide, std::nullopt},
    {Shot::loftOffSide, std::nullopt},
    {Shot::loftStraight, std::nullopt},
    {Shot::frontFootOffDrive, std::nullopt},
}};

// Leg before, in metres: the height of the ball at the pad, and its distance from middle stump.
/// Above this at the pad, or this far wide at the stumps, it is plainly missing and nobody asks.
constexpr float kTooHighToAppeal = 0.7F;
constexpr float kTooWideToAppeal = 0.2F;
/// Pitched, or for a full toss struck, this near the line of the stumps.
constexpr float kInLine = 0.1F;
/// Lower than this at the pad, and this near middle at the stumps, the umpire gives it.
constexpr float kLowEnoughForOut = 0.6F;
constexpr float kHittingForOut = 0.12F;

// A run out, by the bat's distance from the middle of the pitch in metres. From `kTightFrom` to `kTightTo` the umpire
// can't be sure and asks the third umpire, who looks longer from `kVeryTightFrom`.
constexpr float kTightFrom = 7.5F;
constexpr float kVeryTightFrom = 8.4F;
constexpr float kTightTo = 9;

/// Which stumps a ball knocks over, by its distance from middle stump in metres.
constexpr float kOnlyTheOuterStump = 0.06F;
constexpr float kOnlyMiddleStump = 0.03F;

}  // namespace

bool isWideBall(float ballX, Hand hand, float batsmanX, float outermostFootX) {
    const float mirror = mirrorSign(hand);
    const bool guardsHisLegStump = hand == Hand::Right ? batsmanX >= 0 : batsmanX < 0;
    const float legSideLimit = guardsHisLegStump ? outermostFootX * mirror : markers::kLegSideWideMargin;
    return ballX * mirror <= markers::RHBMinWideLimit || ballX * mirror >= legSideLimit;
}

std::optional<LbwAppeal> judgePadContact(const Flight& atImpact, float xAtStumps, float pitchedAtX) {
    const Vec3 ball = atImpact.position;
    if ((ball.y >= kTooHighToAppeal) || (std::abs(xAtStumps) >= kTooWideToAppeal)) return std::nullopt;
    const bool inLine = std::abs(atImpact.ballNoOfBounce == 0 ? ball.x : pitchedAtX) <= kInLine;
    const bool hitting = (ball.y < kLowEnoughForOut) && (std::abs(xAtStumps) < kHittingForOut);
    return LbwAppeal{.ballInline = inLine, .LBW = inLine && hitting};
}

Grounding groundingOf(const StrikerPoints& striker) {
    return {striker.batEdge->position().z, striker.leftLegEdge->position().z, striker.rightLegEdge->position().z,
            striker.leftShoeBackEdge->position().z, striker.rightShoeBackEdge->position().z};
}

RunOutAttempt judgeRunOut(const Grounding& striker) {
    const float bat = std::abs(striker.batEdge);
    const float farthest = std::max({bat, std::abs(striker.leftLegEdge), std::abs(striker.rightLegEdge)});
    return {.isRunOut = (farthest < markers::creaseEdge),
            .tight = (bat > kTightFrom) && (bat < kTightTo),
            .veryTight = (bat > kVeryTightFrom) && (bat < kTightTo)};
}

bool isStrikerRunOut(End broken, float strikerZ) {
    return (broken == End::Bowlers) == (strikerZ < 0);
}

const Charge* chargeOf(Shot shot) {
    const auto* found = std::find_if(kCharges.begin(), kCharges.end(), [&](auto& each) { return each.shot == shot; });
    return found == kCharges.end() ? nullptr : found;
}

bool IsStumpOut(const Charge& charge, float shotFrame) {
    return shotFrame >= charge.firstFrameOut && shotFrame <= charge.lastFrameOut;
}

bool IsStumpOut2(const Grounding& striker, float returnFrame) {
    constexpr float kBatGroundedFrame = 9;
    constexpr float kBehindTheLine = 8.7F;
    const bool batIsDown = returnFrame >= kBatGroundedFrame && std::abs(striker.batEdge) >= kBehindTheLine;
    const float backFoot =
        std::max({striker.leftLegEdge, striker.rightLegEdge, striker.leftShoeBackEdge, striker.rightShoeBackEdge});
    return !batIsDown && backFoot <= kBehindTheLine;
}

std::string_view StumpAnimation(BowlerKind bowler, float contactX) {
    const bool spin = bowler == BowlerKind::Spin;
    if (contactX < -kOnlyTheOuterStump) return spin ? "spinOffStump" : "fastOffStump";
    if (contactX > kOnlyTheOuterStump) return spin ? "spinLegStump" : "fastLegStump";
    if (std::abs(contactX) < kOnlyMiddleStump) return spin ? "spinMidStump" : "fastMidStump";
    return "allThreeStumps";
}

}  // namespace cricket::sim
