/*
 * Plans the computer's shot from the situation and a stream of random draws. It first tries to
 * pick a heading from the fielders in the ring, and the sector of that heading becomes the intent.
 * Without a heading, the ball's line and length suggest an instinctive shot, which second thoughts
 * may then turn round the ground. Whether to loft is settled last and apart from direction. The
 * draws share one generator, so adding, dropping or reordering one changes the later choices too.
 */
#include "match/simulation/batting/ComputerBatting.h"

#include <vector>

#include "match/simulation/field/Headings.h"
#include "match/simulation/field/Markers.h"

namespace cricket::sim {

namespace {

constexpr ShotIntent kFineLeg{.legSide = true, .behind = true};
constexpr ShotIntent kThirdMan{.offSide = true, .behind = true};
constexpr ShotIntent kSquareLeg{.legSide = true};
constexpr float kRoomToImprovise = 0.35F;

// Outside test matches this goes by the count of balls: every ball on Hard, every second on
// Medium, every third otherwise. In a test match it is a draw from 0 to 9, which succeeds 2, 3 or
// 4 times in ten for the same levels.
bool picksHisSpot(const BattingSituation& situation, Random& random) {
    const int every = situation.difficulty == Difficulty::Hard ? 1 : situation.difficulty == Difficulty::Medium ? 2 : 3;
    return situation.testMatch ? random.range(0, 10) <= every : situation.ballsFaced % every == 0;
}

/// The headings from the batsman to the fielders in the ring.
std::vector<float> AiFieldScan(const BattingSituation& situation) {
    std::vector<float> headings;
    for (const Vec3& fielder : situation.fielders) {
        if (groundDistance(fielder, markers::groundCenterPoint) < markers::kOutfieldFrom) {
            headings.push_back(headingBetween(situation.stance, fielder));
        }
    }
    return headings;
}

/// Midway between two neighbours on the side of the ground that the ball's line invites.
float MakeAIHitInGap(const std::vector<float>& ring, float crossingX, Random& random) {
    // The window runs from 110 to 270 or from 270 to 430. The second passes 360, so headings up to
    // 70 are lifted by a full turn below to fall inside it and sort in order.
    const float from = crossingX < 0 ? 110 : 270;
    const float to = from + 160;
    // The ends of the window count as neighbours, so there is a gap to choose even when no fielder
    // stands on that side.
    std::vector<float> bounds{from, to};
    for (float heading : ring) {
        if (heading <= 70) heading += 360;
        if (heading >= from && heading <= to) bounds.push_back(heading);
    }
    std::sort(bounds.begin(), bounds.end());
    // The upper bound is exclusive, so gap + 1 stays in range. With fielders at 150 and 200 the
    // bounds are 110, 150, 200 and 270, and gap 1 gives 175.
    const auto gap = static_cast<std::size_t>(random.range(0, static_cast<int>(bounds.size()) - 1));
    return (bounds[gap] + bounds[gap + 1]) / 2;
}

std::optional<float> chooseAim(const BattingSituation& situation, Random& random) {
    if (!picksHisSpot(situation, random)) return std::nullopt;
    const std::vector<float> ring = AiFieldScan(situation);
    // With nobody in the ring there is nothing to pick from, and the caller falls back on
    // instinct.
    if (ring.empty()) return std::nullopt;
    // In a test match he is content to push the ball to a fielder.
    const float aim = situation.testMatch ? random.pick(ring) : MakeAIHitInGap(ring, situation.ball.crossingX, random);
    // The ring was measured on the ground as it lies, so the heading is turned into a
    // right-hander's only here.
    return headingFor(situation.hand, aim);
}

float targetRunRate(const BattingSituation& situation) {
    if (situation.testMatch) return 1;
    if (situation.chasing) return situation.requiredRunRate;
    const int forAShortMatch = situation.totalOvers > 0 ? 50 / situation.totalOvers : 0;
    // Both divisions drop the remainder: rank 10 in a 20-over match gives 10 - 2 + 2 = 10, and in
    // a 5-over match 10 - 2 + 10 = 18.
    const int parRate = 10 - situation.teamRank / 5 + forAShortMatch;
    return static_cast<float>(parRate);
}

/// Roughly the tenths of all balls that he will hit in the air.
float aggression(const BattingSituation& situation, Random& random) {
    // Confidence 8, a required rate of 10, a draw of 1 and 5 overs give 2 + 2 + 1 + 0.1 = 5.1.
    // Rank 4 then takes off a fifth, leaving 4.08.
    float urge = 0.25F * situation.confidence + situation.requiredRunRate / 5 + static_cast<float>(random.range(0, 2)) +
                 0.5F / static_cast<float>(std::max(situation.totalOvers, 1));
    urge -= urge * static_cast<float>(situation.teamRank) / 20;
    if (situation.difficulty == Difficulty::Hard) urge += 1;
    if (situation.powerPlay) urge += 0.5F;

    const int pairsLost = (situation.wicketsLost + 1) / 2;
    // The remainder holds the ceiling between 5 and 8 for a rate of zero or more. A rate of 8 with
    // one wicket lost gives 8 / 1.5 = 5.33, a remainder of 2.33 and a ceiling of 7.33.
    const float ceiling = 5 + std::fmod(targetRunRate(situation) / (static_cast<float>(pairsLost) + 0.5F), 3.F);
    urge = std::max(std::min(urge, ceiling), 0.F);

    const bool lastTwoOvers = (situation.totalOvers - 2) * kBallsPerOver <= situation.ballsFaced;
    if (situation.testMatch || !lastTwoOvers) return urge;
    const bool cruising = situation.requiredRunRate > 0 && situation.requiredRunRate <= 3;
    // The closing push is added after the ceiling, so it may exceed it: 2 with no wicket lost, 1
    // with one. An easy chase replaces the urge altogether.
    return cruising ? 1 : urge + 2 / static_cast<float>(situation.wicketsLost + 1);
}

bool decidesToLoft(const BattingSituation& situation, Random& random) {
    constexpr float kFullLoftMeter = 100;
    if (situation.freeHit) return true;
    if (situation.testMatch && situation.loftMeter < kFullLoftMeter) return false;
    const float urge = aggression(situation, random);
    // The draw runs from 0 to 9, so an urge of 3.5 lofts on four draws in ten, and even an urge of
    // 0 lofts on one.
    return urge >= static_cast<float>(random.range(0, 10));
}

ShotIntent toAWideBall(const BallReading& ball, Random& random) {
    if (ball.length < 13 && random.range(0, 100) < 40) return kSquareLeg;
    if (ball.length > 16.8F && random.range(0, 100) <= 4) return kThirdMan;
    return {.offSide = true, .inFront = ball.length > 13};
}

bool glancesFine(const BallReading& ball, Random& random) {
    return ball.bowler == BowlerKind::Fast || random.range(0, 50) > 45;
}

ShotIntent rightHandersInstinct(const BallReading& ball, bool testMatch, Random& random) {
    const float x = ball.crossingX;
    // For a right-hander negative x is the off side. The left-hander's version below mirrors the
    // sign, though not every bound.
    if (x < -0.35F) return toAWideBall(ball, random);
    if (x < 0) {
        if (ball.length < 13 && random.range(0, 100) > 80) return kSquareLeg;
        // A full ball at -0.05 is worked square on the leg side, a shorter one through mid-wicket,
        // and one at -0.2 goes straight.
        const bool onTheStumps = x >= -0.12F;
        return {.legSide = onTheStumps, .inFront = !onTheStumps || ball.length <= 14.5F};
    }
    if (x < 0.05F && ball.length > 16) {
        const int nerve = random.range(0, 100);
        // An empty intent is a block: half of these balls in a test match, one in twenty
        // elsewhere. Draws up to 54 that are left go square, the rest in front.
        if (nerve < (testMatch ? 50 : 5)) return {};
        return {.legSide = true, .inFront = nerve > 54};
    }
    return {.legSide = true, .behind = x >= 0.3F && glancesFine(ball, random)};
}

ShotIntent leftHandersInstinct(const BallReading& ball, Random& random) {
    const float x = ball.crossingX;
    if (x > 0.35F) return toAWideBall(ball, random);
    if (x > -0.15F) {
        if (x > 0 && ball.length < 13 && random.range(0, 100) > 90) return kSquareLeg;
        return {.legSide = x >= 0 && x <= 0.2F, .inFront = true};
    }
    return {.legSide = true, .behind = x <= -0.2F && glancesFine(ball, random)};
}

// A batsman who always played the obvious shot would be easy to set a field to. His second thoughts go round the
// ground: from the off side to the front, to the leg side, and last to behind square.

ShotIntent rethinkBehind(ShotIntent intent, Random& random) {
    // Of ten draws, four move the shot in front of the wicket, two leave it square and four keep
    // it behind.
    const int whim = random.range(0, 10);
    if (whim <= 5) intent.behind = false;
    if (whim <= 3) intent.inFront = true;
    return intent;
}

ShotIntent rethinkLegSide(ShotIntent intent, float line, Random& random) {
    if (!intent.legSide) return intent;
    if (!intent.inFront && intent.behind) return rethinkBehind(intent, random);
    const int whim = random.range(0, 10);
    if (intent.inFront) {
        if (whim <= 1) intent.legSide = false;
        return whim >= 2 && whim <= 4 && line > kRoomToImprovise ? kThirdMan : intent;
    }
    if (whim <= 3) intent.behind = true;
    // This sets both sides at once. chooseStroke tests the off side with behind first, so the shot
    // is played behind point.
    if (whim == 2 || whim == 3) intent.offSide = true;
    return intent;
}

ShotIntent rethinkInFront(ShotIntent intent, float line, Random& random) {
    if (!intent.inFront) return rethinkLegSide(intent, line, random);
    // Draws 0 to 3 go to the leg side in front and may be rethought there, 4 to 7 go behind on the
    // leg side, and 8 and 9 go to the off side in front.
    const int whim = random.range(0, 10);
    (whim <= 7 ? intent.legSide : intent.offSide) = true;
    if (whim <= 3 || whim >= 8) return rethinkLegSide(intent, line, random);
    intent.behind = true;
    intent.inFront = false;
    return rethinkBehind(intent, random);
}

ShotIntent rethink(ShotIntent intent, float line, Random& random) {
    if (!intent.offSide) return rethinkInFront(intent, line, random);
    // A draw up to 2 sends the shot behind on the off side. The next few turn a cover shot to
    // mid-wicket, or a square one straight, and the last may become a fine-leg shot if the line
    // leaves room.
    const int whim = random.range(0, 10);
    if (whim <= 2) {
        intent.inFront = false;
        intent.behind = true;
    } else if (whim <= (intent.inFront ? 7 : 5)) {
        intent.offSide = false;
        (intent.inFront ? intent.legSide : intent.inFront) = true;
    } else if ((intent.inFront || whim == 6) && line > kRoomToImprovise) {
        return rethinkBehind(kFineLeg, random);
    }
    return rethinkInFront(intent, line, random);
}

ShotIntent playOnItsMerits(const BattingSituation& situation, Random& random) {
    const ShotIntent instinct = situation.hand == Hand::Right
                                    ? rightHandersInstinct(situation.ball, situation.testMatch, random)
                                    : leftHandersInstinct(situation.ball, random);
    const float varies = situation.difficulty == Difficulty::Hard ? 0.6F : 0.5F;
    // The test match is checked first, so no draw is spent there.
    return !situation.testMatch && random.chance(varies) ? rethink(instinct, situation.ball.line, random) : instinct;
}

}  // namespace

BattingPlan GetComputerBattingKeyInput(const BattingSituation& situation, Random& random) {
    const std::optional<float> aim = chooseAim(situation, random);
    ShotIntent intent = aim ? intentOf(sectorOf(*aim), false) : playOnItsMerits(situation, random);
    // Set last, because the choosers above build or replace whole intents and would lose an
    // earlier flag.
    intent.lofted = decidesToLoft(situation, random);
    return {intent, aim};
}

}  // namespace cricket::sim
