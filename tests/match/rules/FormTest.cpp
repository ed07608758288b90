/*
 * Follows what a batsman earns as he scores: milestones with their celebrations and counters,
 * confidence, and the loft meter. Balls are posted to a ScoredMatch, and the phase of
 * MatchController is read straight after posting, before awaitBall() leaves the celebration.
 * Restarts check that milestones survive a resumed match without being counted twice.
 */
#include <gmock/gmock.h>

#include "match/rules/ScoredMatch.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

/// Brings the opener up to `score` in sixes, and gives the scores at which he raised his bat.
std::vector<int> celebrationsUpTo(ScoredMatch& match, int score) {
    std::vector<int> celebrated;
    while (match.batsman(0).RunsScored < score) {
        const bool onStrike = match.ends().first == 0;
        // When the partner is facing, he takes a single to hand back the strike, so the opener
        // scores in nothing but sixes.
        match.post(onStrike ? kSix : runs(1));
        if (MatchController::instance()->action() == DeliveryPhase::Celebration) {
            celebrated.push_back(match.batsman(0).RunsScored);
        }
        match.awaitBall();
    }
    return celebrated;
}

TEST(Milestones, EachFiftyIsCelebratedOnceAndTheFirstTwoEarnCoins) {
    ScoredMatch match{{.overs = 10}};
    // Sixes step over the marks, so the scores are the first multiples of six at or past 50, 100,
    // 150 and 200. The later two are celebrated but add nothing to the counters, and 210 takes 35
    // sixes.
    EXPECT_THAT(celebrationsUpTo(match, 210), testing::ElementsAre(54, 102, 150, 204));
    EXPECT_EQ(match.count(Counter::Fifty), 1);
    EXPECT_EQ(match.count(Counter::Century), 1);
    EXPECT_EQ(match.count(Counter::Six), 35);
    EXPECT_EQ(GameController::wallet.sixMeterCount, 35);
}

TEST(Milestones, AResumedMatchDoesNotCelebrateAgain) {
    ScoredMatch match{{.overs = 10}};
    celebrationsUpTo(match, 150);
    match.restart();
    match.awaitBall();
    // The two that follow must be the opener's, so he is first brought on strike. They take him
    // from 150 to 152, with no new mark passed.
    if (match.ends().first != 0) match.play({runs(1)});
    match.post(runs(2));
    EXPECT_NE(MatchController::instance()->action(), DeliveryPhase::Celebration);
    EXPECT_EQ(match.count(Counter::Century), 1);
}

TEST(Milestones, ARunOutOnTheFiftiethRunStillEndsTheOverAndIsSaved) {
    ScoredMatch match;
    match.play(5, kDot);
    constexpr int kOnFortyNine = 49;
    match.batsman(0).RunsScored = kOnFortyNine;  // The card must still add up, or the save is refused.
    GameController::battingTeam().currentMatchScores += kOnFortyNine;
    GameController::bowler().BowlerList.RunsGiven += kOnFortyNine;
    // The sixth ball brings the fiftieth run, a wicket and the end of the over at once. Restarting
    // without waiting shows that the save already holds all three: the new man, 2, has come in and
    // the ends have changed.
    match.post(Call{.runsScored = 1, .wicketType = WicketType::RunOut});
    match.restart();

    EXPECT_EQ(match.status().ScoreStr, "50-1");
    EXPECT_EQ(match.ends(), std::pair(1, 2));
    EXPECT_EQ(match.count(Counter::Fifty), 1);
}

TEST(Confidence, RisesWithRunsAndFallsWithDotBalls) {
    ScoredMatch match{{.overs = 20}};
    const std::tuple<float, Call, float> cases[]{
        {5, runs(2), 5.25F}, {5, kDot, 4.95F}, {5, kSix, 5}, {9.8F, kSix, 10}, {5, kWide, 5}};
    for (const auto& [before, call, after] : cases) {
        PlayerInfo& striker = GameController::striker();
        // Set afresh before each ball, so a row does not depend on the one before it. Runs are
        // even and the over is never completed, so the same man stays on strike.
        striker.ConfidenceVal = before;
        match.play({call});
        EXPECT_FLOAT_EQ(striker.ConfidenceVal, after) << call.runsScored << " runs";
    }
}

TEST(LoftMeter, IsEarnedAlongTheGroundAndSpentInTheAir) {
    ScoredMatch match{{.mode = PlayMode::TestMatch}};
    const PlayerInfo& opener = GameController::striker();
    match.play({kFour});
    EXPECT_EQ(opener.LoftMeterFillVal, 90);
    match.play({kNoBall});
    EXPECT_EQ(opener.LoftMeterFillVal, 90) << "a no-ball leaves it";
    match.play({kFour});
    EXPECT_EQ(opener.LoftMeterFillVal, 100) << "a test match has no free hits";
    // Set by hand, as a posted result involves no stroke. The six then costs 30 of the 100.
    GameController::delivery.prevPowerShot = true;
    match.play({kSix});
    EXPECT_EQ(opener.LoftMeterFillVal, 70);
}

}  // namespace
}  // namespace cricket
