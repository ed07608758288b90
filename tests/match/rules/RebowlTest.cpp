/*
 * Checks the offer to bowl a ball again in exchange for a video: when it is made, what accepting,
 * ignoring or breaking it off does to the match, and what the save holds meanwhile. A Moment
 * describes the balls leading up to a delivery and the delivery itself, and ScoredMatch books them
 * in the real match scene. The figures function condenses save, streaks, over list and reward
 * counters into one value, so two states can be compared whole. The same table of moments serves
 * the accepted, the expired and the interrupted offer.
 */
#include <gmock/gmock.h>

#include "data/save/SavedMatch.h"
#include "match/rules/ScoredMatch.h"

namespace cricket {
namespace {

// Also outlasts an offer nobody answers, which is gone by 5.2 seconds; one test waits this long
// without pressing anything.
constexpr double kVideoSeconds = 7;

// The pairs in `before` are a number of times and the ball to repeat. In kMoments the name becomes
// part of a test's name, so it may hold only letters, digits and underscores.
struct Moment {
    const char* name;
    Side batsFirst;
    std::vector<std::pair<int, Call>> before;
    Call ball;
};

void leadUpTo(ScoredMatch& match, const Moment& moment) {
    for (const auto& [times, call] : moment.before) match.play(times, call);
}

/// All that a ball taken back must leave as it found it: what the save holds, the streaks beside the score and the
/// reward counters. Less what `leaveOut` clears.
auto figures(const std::function<void(SavedMatch&)>& leaveOut = [](SavedMatch&) {}) {
    const MatchProgress& match = GameController::match;
    std::array<int, RewardCounters::kCount> counts{};
    for (std::size_t counter = 0; counter < counts.size(); ++counter) {
        counts[counter] = ScoredMatch::count(static_cast<Counter>(counter));
    }
    // The trajectory view keeps its own record of the balls, and the computer sets its field afresh for the ball
    // bowled again.
    SavedMatch saved = SavedMatch::capture();
    saved.trajectory = {};
    saved.match.computerFielderChangeIndex = 0;
    leaveOut(saved);
    // The tuple holds copies, the over list included, so a snapshot keeps its values while the
    // match goes on.
    return std::tuple{writeSavedMatch(saved), ScoredMatch::overList(),
                      std::array{match.continousWickets, match.continousBoundaries, match.continousSixes}, counts};
}

// The innings are three overs, 18 balls. LastBall spends 1 + 17 on the first, worth 3 runs, and 17
// on the second, so its single is the final ball and loses 1 to 3. OutOnTheLastBall gets there
// with 1 + 15 + 1 balls and 2 runs. LastWicket has nine out before the tenth falls.
const Moment kMoments[]{
    {"ThirdWide", Side::Computer, {{2, kWide}}, {.kind = BallKind::Wide, .extraRun = 5}},
    {"FirstSix", Side::Computer, {{5, kDot}}, kSix},
    {"FirstWicket", Side::User, {{5, runs(2)}}, kBowled},
    {"StumpedOffAWide", Side::User, {{1, kFour}}, {BallKind::Wide, 0, 1, WicketType::Stumped}},
    {"Duck", Side::User, {{1, kBowled}}, kBowled},
    {"LastWicket", Side::User, {{9, kBowled}, {1, runs(2)}}, kBowled},
    {"LastBall", Side::Computer, {{1, runs(3)}, {17, kDot}, {17, kDot}}, runs(1)},
    {"LastBallOfAMaiden", Side::Computer, {{1, runs(3)}, {17, kDot}, {17, kDot}}, kDot},
    {"OutOnTheLastBall", Side::Computer, {{1, runs(3)}, {17, kDot}, {1, kBowled}, {15, kDot}, {1, runs(2)}}, kBowled},
};

class Rebowl : public testing::TestWithParam<Moment> {
protected:
    Rebowl() : match({.batsFirst = GetParam().batsFirst, .offers = true}) { leadUpTo(match, GetParam()); }

    ScoredMatch match;
};

TEST_P(Rebowl, AVideoWatchedTakesTheBallBackAndSavesThat) {
    // Taken after the lead-up and before the ball, so it is the state the rebowl has to restore.
    const auto before = figures();
    match.post(GetParam().ball);
    match.press("rebowl");
    match.wait(kVideoSeconds);

    EXPECT_EQ(figures(), before);
    EXPECT_TRUE(match.status().ballInPlay);
    EXPECT_THAT(match.status().ScoreStr, testing::HasSubstr("/"));
    EXPECT_EQ(clock().timeScale(), 1);
    // Opening the match again from its save shows that the restored state was written too, not
    // just put back in memory.
    match.restart();
    EXPECT_EQ(figures(), before);
}

TEST_P(Rebowl, AnOfferThatRunsOutLetsTheBallStand) {
    const Call& ball = GetParam().ball;
    // Bound before the ball is booked: a ball such as LastWicket ends the innings, and asking for
    // the batting team afterwards could give the other side.
    const TeamInfo& team = GameController::battingTeam();
    // For StumpedOffAWide the side stands at 4 for 0, and the ball adds one extra and one wicket:
    // 5 for 1.
    const int total = team.currentMatchScores + ball.runsScored + ball.extraRun;
    const int wickets = team.currentMatchWickets + (ball.wicketType == WicketType::None ? 0 : 1);
    match.post(ball);
    // The two waits bracket the life of the offer: still up at 4.8 seconds, gone at 5.2.
    match.wait(4.8);
    EXPECT_TRUE(match.shows("rebowl"));
    match.wait(0.4);
    EXPECT_FALSE(match.shows("rebowl"));
    // The result is ignored because some moments, LastBall among them, end the match and bring no
    // further ball.
    match.awaitBall();

    EXPECT_EQ(team.currentMatchScores, total);
    EXPECT_EQ(team.currentMatchWickets, wickets);
}

INSTANTIATE_TEST_SUITE_P(Moments, Rebowl, testing::ValuesIn(kMoments),
                         [](const auto& each) { return each.param.name; });

/// The user bowls; the computer's first six is bowled again.
struct OverBowledAgain {
    explicit OverBowledAgain(std::initializer_list<Call> before) : bowler(GameController::bowler().BowlerList) {
        match.play(before);
        match.post(kSix);
        match.press("rebowl");
        match.wait(kVideoSeconds);
    }

    // Has to stay above `bowler`: members are built in this order, and the reference is taken from
    // the bowler this match has set up.
    ScoredMatch match{{.batsFirst = Side::Computer, .offers = true}};
    const BowlerInfo& bowler;
};

TEST(RebowlOffer, TheOverIsJudgedWithoutTheBallTakenBack) {
    {
        // The six would have spoiled the maiden. Once it is taken back, the dots must earn both
        // the figure and the reward.
        OverBowledAgain over{{}};
        over.match.play(kBallsPerOver, kDot);
        EXPECT_EQ(over.bowler.Maiden, 1);
        EXPECT_EQ(over.match.count(Counter::Maiden), 1) << "and its coins";
    }
    {
        // Two wickets, a six taken back, then a third wicket: the six mustn't break the streak.
        OverBowledAgain over{{kBowled, kBowled}};
        over.match.play({kBowled});
        EXPECT_EQ(GameMode::instance()->lastCelebration(), Celebration::HatTrick);
    }
}

TEST(RebowlOffer, AGameKilledWhileItIsUpOpensWithTheBallStanding) {
    for (const Moment& moment : kMoments) {
        SCOPED_TRACE(moment.name);
        // Plays a moment in a match of its own and takes the figures before that match is
        // destroyed. The two runs therefore never overlap, which matters because they share the
        // global GameController.
        const auto playTheBall = [&moment](const std::function<void(ScoredMatch&)>& thenLeaveIt) {
            ScoredMatch match{{.batsFirst = moment.batsFirst, .offers = true}};
            leadUpTo(match, moment);
            match.post(moment.ball);
            thenLeaveIt(match);
            match.awaitBall();
            // Whoever bowls the next over is chosen afresh.
            return figures([](SavedMatch& saved) {
                saved.match.CurrentBowlerIndex = 0;
                saved.match.BowlerSide.reset();
            });
        };
        const auto stood = playTheBall([](ScoredMatch& match) { match.wait(kVideoSeconds); });
        // The restart comes while the offer is still up, so the save must already count the ball,
        // with the same figures as when the offer ran out.
        EXPECT_EQ(playTheBall([](ScoredMatch& match) { match.restart(); }), stood);
    }
}

TEST(RebowlOffer, IsNotMadeAtOtherMoments) {
    // Each row just misses an offer. The six dots after two wides start a new over, so the third
    // wide isn't the third of its over. The three off the last ball brings the scores level at 3,
    // so the user hasn't lost.
    const Moment moments[]{
        {"the second wide", Side::Computer, {{1, kWide}}, kWide},
        {"the third wide of an innings", Side::Computer, {{2, kWide}, {6, kDot}}, kWide},
        {"the second six", Side::Computer, {{1, kSix}}, kSix},
        {"the user's own six", Side::User, {}, kSix},
        {"a run out off a no-ball", Side::User, {}, {BallKind::NoBall, 0, 1, WicketType::RunOut}},
        {"a three with four to win", Side::Computer, {{1, runs(3)}, {34, kDot}}, runs(3)},
        {"the winning run", Side::Computer, {{35, kDot}}, runs(1)},
    };
    for (const Moment& moment : moments) {
        ScoredMatch match{{.batsFirst = moment.batsFirst, .offers = true}};
        leadUpTo(match, moment);
        match.post(moment.ball);
        EXPECT_FALSE(match.shows("rebowl")) << moment.name;
    }
}

TEST(RebowlOffer, IsGrantedOnceAMatch) {
    ScoredMatch match{{.offers = true}};
    match.play({kFour});
    match.post(kBowled);
    match.press("rebowl");
    match.wait(kVideoSeconds);
    match.post(kBowled);
    EXPECT_FALSE(match.shows("rebowl"));
    // One wicket, not two: the first was taken back, the second stands.
    EXPECT_EQ(match.status().ScoreStr, "4-1");
}

TEST(RebowlOffer, AVideoClosedEarlyEndsAsIfDeclined) {
    ScoredMatch match{{.offers = true}};
    match.post(kBowled);
    match.press("rebowl");
    // Well short of kVideoSeconds, so the video is closed before it has earned the rebowl.
    match.wait(1);
    match.press("CloseAd");
    ASSERT_TRUE(match.awaitBall());
    EXPECT_EQ(match.status().ScoreStr, "0-1");
}

}  // namespace
}  // namespace cricket
