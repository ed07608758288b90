/*
 * Takes matches over the larger boundaries: the end of an innings, of a chase and of each special
 * mode, then the resumption from a save, replays and the pause menu. play() moves a ScoredMatch
 * along, and the outcome is read from GameController, the interface status and the visible
 * widgets. Restarting reloads what was saved, so the standing before and after can be compared.
 * Expected figures depend on the default length of three overs unless the terms give another.
 */
#include <gmock/gmock.h>

#include "data/save/AutoSave.h"
#include "data/storage/StoredKeys.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/rules/ScoredMatch.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

bool matchIsOver() {
    // Both the record of the match and the interface must have reached the end; one alone does not
    // count.
    return GameController::match.gameCompleted && ScoredMatch::status().action == InterfacePhase::MatchOver;
}

TEST(Innings, EndsAtItsLastBallAndTheChaseAtItsTargetEvenOnAWide) {
    ScoredMatch match;
    // Seventeen of the 18 balls are gone, and the wide and the no-ball do not use up the last one.
    // They add 2 to the score, so with the final two runs the innings closes on 4 and the target
    // is 5.
    match.play(17, kDot);
    match.play({kWide, kNoBall});
    EXPECT_EQ(GameController::match.currentInnings, 0);
    match.play({runs(2)});
    EXPECT_TRUE(GameController::userBowls());
    EXPECT_EQ(GameController::match.TargetToChase, 5);

    // Four only draws level with the first innings. The wide then brings the winning run without a
    // legal ball being bowled.
    match.play({kFour});
    EXPECT_FALSE(matchIsOver());
    match.play({kWide});
    EXPECT_TRUE(matchIsOver());
}

TEST(Innings, EndsAtTheTenthWicketWithOneManNotOut) {
    ScoredMatch match;
    // Taken before the wickets fall, because battingTeam() means the other side once the innings
    // has changed.
    const TeamInfo& team = GameController::battingTeam();
    match.play(10, kBowled);
    EXPECT_EQ(GameController::match.currentInnings, 1);
    const auto isNotOut = [](const PlayerInfo& player) { return player.BatsmanList.Status == "not out"; };
    EXPECT_EQ(std::ranges::count_if(team.PlayerList, isNotOut), 1);
}

TEST(Innings, ThePowerPlayAndTheRequiredRateFollowTheScore) {
    ScoredMatch match{{.overs = 5}};
    const MatchProgress& progress = GameController::match;
    match.play(5, kSix);
    EXPECT_TRUE(progress.PowerPlay);
    // 30 runs from 5 balls are 36 an over. Rates are cut to whole numbers: 30 from 23 balls is 7.8
    // and shows as 7, and later 25 from 12 is 12.5 and shows as 12.
    EXPECT_EQ(progress.RunRate, 36);
    // The sixth ball completes the first over, and the power play with it.
    match.play({kDot});
    EXPECT_FALSE(progress.PowerPlay);
    match.play(17, kDot);
    EXPECT_EQ(progress.RunRate, 7) << "30 from 23 balls";
    EXPECT_FALSE(progress.SlogOvers);
    match.play({kDot});
    EXPECT_TRUE(progress.SlogOvers) << "the fifth over of five";
    match.play(6, kDot);
    EXPECT_EQ(progress.currentInnings, 1);
    match.play({kSix});
    // The target is 31. After the six and 17 dots, 18 of the 30 balls are gone.
    match.play(17, kDot);
    EXPECT_EQ(GameController::match.ReqRunRate, 12) << "25 from 12 balls";
}

TEST(Modes, EachOfTheDormantOnesComesToAResult) {
    struct Case {
        MatchTerms terms;
        Call call;
        int balls;
    };
    // Lengths differ by mode: a super over ends after six balls or at the second wicket, a super
    // chase after 18 balls, and the test match here after two innings of ten wickets.
    const Case cases[]{
        {{.mode = PlayMode::SuperOver}, runs(1), 6},
        {{.mode = PlayMode::SuperOver, .batsFirst = Side::Computer}, kBowled, 2},
        {{.mode = PlayMode::SuperChase}, kDot, 18},
        {{.mode = PlayMode::TestMatch}, kBowled, 20},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.terms.mode));
        ScoredMatch match{each.terms};
        // Stopping one ball short shows that the match does not end too early.
        match.play(each.balls - 1, each.call);
        EXPECT_FALSE(matchIsOver());
        match.play({each.call});
        EXPECT_TRUE(matchIsOver());
    }
}

TEST(Modes, ATestMatchKeepsTheFiguresOfEachSidesFirstInningsApart) {
    ScoredMatch match{{.mode = PlayMode::TestMatch}};
    const TeamInfo& batting = GameController::battingTeam();
    // References into the squad keep following the same two men after the bowling changes.
    const BowlerInfo& opener = GameController::bowler().BowlerList;
    match.play(6, kDot);
    const BowlerInfo& change = GameController::bowler().BowlerList;
    // If both names meant the same bowler, his figures would be mixed and the checks below would
    // be meaningless.
    ASSERT_NE(&opener, &change);
    match.play({kFour, kBowled});

    EXPECT_EQ(std::tuple(batting.TMcurrentMatchScores1, batting.TMcurrentMatchBalls1, batting.TMcurrentMatchWickets1),
              std::tuple(4, 8, 1));
    EXPECT_EQ(std::tuple(batting.TMcurrentMatchScores2, batting.TMcurrentMatchBalls2, batting.TMcurrentMatchWickets2),
              std::tuple(0, 0, 0));
    EXPECT_EQ(std::tuple(opener.TMBallsBowled1, opener.TMMaiden1, opener.TMRunsGiven1), std::tuple(6, 1, 0));
    EXPECT_EQ(std::tuple(change.TMBallsBowled1, change.TMRunsGiven1, change.TMWicket1), std::tuple(2, 4, 1));
    // Figures of the second innings must still be untouched; one sum covers them, as none of them
    // should have moved.
    EXPECT_EQ(change.TMRunsGiven2 + change.TMBallsBowled2 + change.TMWicket2 + opener.TMMaiden2, 0);
    EXPECT_EQ(GameController::testMatch.ballsBowledPerDay, 8);
}

TEST(Modes, TheFourthInningsOfATestMustPassTheLeadWhateverItHasScoredSoFar) {
    ScoredMatch match{{.mode = PlayMode::TestMatch}};
    const int mine = GameController::setup.myTeamIndex;
    const int theirs = GameController::setup.opponentTeamIndex;
    // Sets up the last innings by hand. The other side has 20 + 6, mine has 18, so the lead is 8
    // and 9 runs are needed.
    GameController::testMatch.BattingTeam = {theirs, mine, theirs, mine};
    GameController::testMatch.BowlingTeam = {mine, theirs, mine, theirs};
    GameController::match.currentInnings = 3;
    GameController::opponentTeam().TMcurrentMatchScores1 = 20;
    GameController::myTeam().TMcurrentMatchScores1 = 18;
    GameController::opponentTeam().TMcurrentMatchScores2 = 6;
    GameController::match.TargetToChase = 8;
    match.post(kFour);
    // Restarting with four already scored shows that these runs are not taken off the target a
    // second time. Another four only equals the lead, and the single after it passes it.
    match.restart();

    match.play({kFour});
    EXPECT_FALSE(matchIsOver());
    match.play({runs(1)});
    EXPECT_TRUE(matchIsOver());
}

/// All that a player would miss if a resumed match lost it.
auto standing() {
    const MatchProgress& match = GameController::match;
    const MatchStatus& status = ScoredMatch::status();
    // Between overs the bowler is left out of the comparison, and -1 stands in for him, since the
    // next over has not begun.
    const bool overStarts = ScoredMatch::overList().empty();
    return std::tuple{match.currentInnings,
                      status.ScoreStr + status.ExtraStr + status.OversStr,
                      match.TargetToChase,
                      ScoredMatch::ends(),
                      overStarts ? -1 : match.CurrentBowlerIndex,
                      ScoredMatch::overList(),
                      GameController::myTeam().noofDRSLeft,
                      GameController::opponentTeam().noofDRSLeft,
                      match.freeHit.owed(),
                      ScoredMatch::count(Counter::Four)};
}

TEST(Resume, AfterAnyBallTheMatchStandsWhereItStood) {
    // Twenty-two deliveries, four of them wides or no-balls, fill exactly 18 legal balls. Both
    // sides make the same 27, so the chase never reaches its target of 28 and runs to the last
    // ball.
    const std::vector<Call> innings{kFour,   kNoBall, kWide, runs(1), kBowled, kWide, kDot,    runs(3),
                                    runs(1), kSix,    kDot,  kDot,    kDot,    kDot,  kBowled, runs(2),
                                    kDot,    kNoBall, kSix,  kDot,    kDot,    kDot};
    ScoredMatch match;
    for (int side = 0; side < 2; ++side) {
        for (std::size_t ball = 0; ball < innings.size(); ++ball) {
            SCOPED_TRACE(testing::Message() << "innings " << side << ", ball " << ball);
            // Lowers the reviews left partway through, so the later restarts have a changed value
            // to bring back.
            if (ball == 3) GameController::myTeam().noofDRSLeft = 1;
            match.play({innings[ball]});
            const auto before = standing();
            match.restart();
            const bool playGoesOn = match.awaitBall();
            ASSERT_EQ(standing(), before);
            // The no-balls are balls 1 and 17. The wide at ball 2 does not use up the free hit, so
            // it is still owed there, while the six at ball 18 spends the other.
            EXPECT_EQ(MatchController::instance()->lineFreeHit(), ball == 1 || ball == 2 || ball == 17);
            // Play stops just once, after the last ball of the second innings.
            EXPECT_EQ(playGoesOn, side == 0 || ball + 1 < innings.size());
        }
    }
    EXPECT_TRUE(matchIsOver()) << "the save outlasts the last ball, and opens on the result";
}

TEST(Resume, ADamagedSaveStartsNoMatchAndIsKept) {
    ScoredMatch match;
    match.play({kFour});
    // Replaces the save with text that breaks off, so the restart has something it cannot read.
    AutoSave::WriteFile("<SavedDetail><controller>");
    match.wait(kStepSeconds);
    match.restart();

    EXPECT_TRUE(match.status().gameQuit);
    EXPECT_FALSE(match.status().ballInPlay);
    // The broken text leaves the save slot, so it is not tried again, and is kept under a key of
    // its own. The player gets one notice.
    EXPECT_EQ(AutoSave::ReadFile(), "");
    EXPECT_EQ(preferences().getString(damagedKey("Exhibition")), "<SavedDetail><controller>");
    EXPECT_THAT(match.session().platform().device.toasts, testing::SizeIs(1));
}

// Gives the first text label inside the replay widget. The widget must be showing when this is
// called; if it holds no label, the exception names the cause.
const Label& replayTitle() {
    for (const auto& child : ui().findShown("replayLabel")->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) return *label;
    }
    throw std::logic_error("the replay label has no title");
}

TEST(Replays, AreNamedForTheThirdUmpireAtFirstAndTheTitleBlinks) {
    ScoredMatch match;
    GameMode::instance()->GameIsOnReplay();
    EXPECT_EQ(replayTitle().text(), "3rd Umpire Replay");
    EXPECT_EQ(replayTitle().style.color, kWhite);
    // Short enough to fall in the red part of the blink. The next wait brings the total to 2.3
    // seconds, past the change of title.
    match.wait(0.3);
    EXPECT_EQ(replayTitle().style.color, (Color{1, 0, 0, 1}));
    match.wait(2);
    EXPECT_EQ(replayTitle().text(), "Action Replay") << "once two seconds have passed";

    GameMode::instance()->GameIsOnStumpingReplay();
    // Longer than the time after which the ordinary replay was renamed.
    match.wait(2.5);
    EXPECT_EQ(replayTitle().text(), "3rd Umpire Replay") << "a stumping stays with the third umpire";
}

TEST(Pause, BringsBackOnlyWhatThePhaseThatWasStoppedShowed) {
    ScoredMatch match;
    // Planted so that its removal can be seen when the wicket falls.
    preferences().setInt("partnershipXpGained", 1);
    match.post(kBowled);
    EXPECT_FALSE(preferences().hasKey("partnershipXpGained")) << "the partnership is over";
    // The limit keeps a match that never reaches this phase from looping for good; the assertion
    // after it then reports the failure.
    for (int step = 0; step < 3000 && ScoredMatch::status().action != InterfacePhase::BatsmanOut; ++step) {
        match.wait(kStepSeconds);
    }
    ASSERT_EQ(ScoredMatch::status().action, InterfacePhase::BatsmanOut);
    ASSERT_TRUE(ui().findShown("batsmanOut"));

    GameMode::instance()->GamePaused(true);
    EXPECT_FALSE(ui().findShown("batsmanOut")) << "the pause menu stands alone";
    GameMode::instance()->GamePaused(false);
    EXPECT_TRUE(ui().findShown("batsmanOut"));
    // Resuming must not simply show everything again: the strip was hidden in this phase before
    // the pause.
    EXPECT_FALSE(ScoreBoard::instance()->isShown()) << "the score strip stays off the walk-off";
}

}  // namespace
}  // namespace cricket
