/*
 * Posts results to a ScoredMatch and checks how they are written into the score, the cards, the
 * counters and the ends. play() takes balls through to the next one, while post() stops after the
 * booking, so that its immediate effect can be read before awaitBall() moves on. The figures live
 * in GameController, which is shared state, and most cases start from a new ScoredMatch.
 * Impossible results, faults during booking and repeated posts are covered too, as are the names
 * shown on shirts and scoreboard.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/graphics/WorldLabel.h"
#include "engine/scene/SceneObject.h"

#include "match/rules/ScoredMatch.h"
#include "match/rules/scoring/BallCheck.h"
#include "match/rules/scoring/Scorebook.h"
#include "match/rules/scoring/Squads.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket {
namespace {

using autoplay::Scorer;
using testing::ElementsAre;
using Ends = std::pair<int, int>;

TEST(Booking, OddRunsAndTheEndOfTheOverChangeEnds) {
    ScoredMatch match;
    // The ends are given as striker first, then his partner. The last single crosses them from 0,
    // 1 to 1, 0 and the end of the over turns them back, so the two changes cancel out. Batsman 0
    // makes 1 + 4 + 1 and batsman 1 makes 2 + 3.
    const std::pair<Call, Ends> over[]{{kDot, {0, 1}},    {runs(1), {1, 0}}, {runs(2), {1, 0}},
                                       {runs(3), {0, 1}}, {kFour, {0, 1}},   {runs(1), {0, 1}}};
    for (const auto& [call, ends] : over) {
        match.play({call});
        EXPECT_EQ(match.ends(), ends) << call.runsScored << " runs";
    }
    EXPECT_EQ(match.status().ScoreStr, "11-0");
    EXPECT_EQ(match.status().OversStr, "1.0(3)");
    EXPECT_EQ(match.batsman(0).RunsScored, 6);
    EXPECT_EQ(match.batsman(1).RunsScored, 5);
}

TEST(Booking, ExtrasGoToTheTotalAndTheBowlerButNotToTheOver) {
    ScoredMatch match;
    // The three balls are worth 3 + 5 + 4 = 12, of which 3 + 1 + 4 = 8 are extras. The list leaves
    // out the penalty run, so three wides read "2wd" and the no-ball hit for four reads "4nb".
    match.play({{.kind = BallKind::Wide, .extraRun = 3},
                {.kind = BallKind::NoBall, .runsScored = 4, .extraRun = 1, .isBoundary = true},
                {.extraRun = 4, .isBoundary = true}});

    EXPECT_THAT(match.overList(), ElementsAre("2wd", "4nb", "4"));
    EXPECT_EQ(match.status().ScoreStr, "12-0");
    EXPECT_EQ(match.status().ExtraStr, "EXTRAS 8");
    EXPECT_EQ(match.status().OversStr, "0.1(3)");
    EXPECT_EQ(GameController::bowler().BowlerList.RunsGiven, 12);
    EXPECT_EQ(match.batsman(0).RunsScored, 4);
    // The no-ball counts as a ball faced and the wide does not. Of the two boundaries, the one off
    // the bat is credited to him as a four.
    EXPECT_EQ(match.batsman(0).BallsPlayed, 2);
    EXPECT_EQ(match.batsman(0).Fours, 1);
    // The card has no column for byes.
    EXPECT_EQ(GameController::battingTeam().currentMatchWideBall, 7);
    // The four hit off the no-ball belongs to the batsman, so this column takes just the penalty
    // run.
    EXPECT_EQ(GameController::battingTeam().currentMatchNoball, 1);
}

TEST(Booking, TheOverListTagsWhatTheRunsAloneWouldHide) {
    const auto entry = [](const PlayedBall& ball) {
        const rules::BallListEntry listed = rules::listEntryFor(ball);
        return listed.score + listed.extraInfo;
    };
    const BallResult fiveWides{.validBall = 0, .canCountBall = 0, .extraRun = 5};
    // The same four extras are listed as a plain "4" when the keeper has not missed the ball. When
    // a ball is both a no-ball and a wide, the no-ball names it, and 5 - 1 leaves "4nb". A wicket
    // takes the place of the runs, here with no more than the penalty scored.
    EXPECT_EQ(entry({.result = {.extraRun = 4}, .keeperMissed = true}), "4b");
    EXPECT_EQ(entry({.result = fiveWides, .noBall = true, .wide = true}), "4nb");
    EXPECT_EQ(entry({.result = {.validBall = 0, .canCountBall = 0, .extraRun = 1, .isWicket = 1}, .wide = true}),
              "Wwd");
}

TEST(Booking, EachDismissalHasItsWordsItsCreditAndItsCounter) {
    struct Case {
        WicketType type;
        int catcher;
        std::string words;
        Counter counter;
    };
    // Catcher 10 stands for the bowler himself, hence "c & b". Several kinds share a counter,
    // which is why the loop compares each count with its value before the ball instead of
    // expecting 1.
    const Case cases[]{
        {WicketType::Bowled, 0, "b ", Counter::WicketBowled},
        {WicketType::LBW, 0, "lbw ", Counter::WicketOthers},
        {WicketType::Caught, 3, "ct off b ", Counter::WicketCatch},
        {WicketType::Caught, 10, "c & b ", Counter::WicketCatch},
        {WicketType::CaughtBehind, 0, "ct behind b ", Counter::WicketCatch},
        {WicketType::Stumped, 0, "st, b ", Counter::WicketOthers},
        {WicketType::RunOut, 0, "run out", Counter::WicketOthers},
    };
    ScoredMatch match{{.batsFirst = Side::Computer}};
    for (const Case& each : cases) {
        const PlayerInfo& bowler = GameController::bowler();
        const int wickets = bowler.BowlerList.Wicket;
        const int counted = match.count(each.counter);
        BallResult result = Scorer::resultOf({.wicketType = each.type});
        result.catcherID = each.catcher;
        match.post(result);

        // A run out is not the bowler's: his wickets stay as they were and his name is left off
        // the card.
        const bool bowlers = each.type != WicketType::RunOut;
        EXPECT_EQ(match.batsman(result.batsmanOut).Status, each.words + (bowlers ? bowler.ScoreboardName : ""));
        EXPECT_EQ(bowler.BowlerList.Wicket - wickets, bowlers ? 1 : 0) << each.words;
        EXPECT_EQ(match.count(each.counter), counted + 1) << each.words;
        // The card is read before this call, which brings on the next ball and, after the sixth,
        // the next over.
        match.awaitBall();
    }
    // A ball that takes a wicket is not counted as a dot. The first six of the seven still make up
    // an over without a run, which gives the one maiden.
    EXPECT_EQ(match.count(Counter::Dot), 0);
    EXPECT_EQ(match.count(Counter::Maiden), 1);
}

// Looks through the direct children for the shirt label. A man without one gives an empty name,
// which then fails the comparison with the squad.
std::string nameOnTheBackOf(const Person& person) {
    for (const SceneObject* part : person.object.children()) {
        if (part->name() == "ShirtName") return part->get<WorldLabel>()->text;
    }
    return "";
}

TEST(Booking, EachManInTheFieldWearsTheNameThatHisCatchesAreCreditedTo) {
    ScoredMatch match{{.batsFirst = Side::Computer}};
    for (int over = 0; over < 2; ++over) {
        // Fetched anew for each over, since another bowler comes on and the men in the field are
        // checked against the squad again.
        const Field& field = MatchController::instance()->field();
        const TeamInfo& side = GameController::bowlingTeam();
        std::set<std::string> names{nameOnTheBackOf(*field.bowler)};
        EXPECT_EQ(nameOnTheBackOf(*field.bowler), GameController::bowler().PlayerName);
        // Places in FieldersArray are counted from 1 here, while the fielders themselves are held
        // from 0.
        for (std::size_t place = 1; place <= kFielderCount; ++place) {
            const std::string name = nameOnTheBackOf(*field.fielders[place - 1]);
            EXPECT_EQ(name, side.player(GameController::match.FieldersArray.at(place)).PlayerName) << place;
            names.insert(name);
        }
        // A set drops duplicates, so the full number shows that no two men, bowler included, wear
        // the same name.
        EXPECT_EQ(names.size(), kFielderCount + 1) << "over " << over + 1;
        EXPECT_FALSE(names.contains(side.player(side.KeeperIndex).PlayerName));
        match.play(6, kDot);
    }
}

TEST(Booking, AfterARunOutTheNewBatsmanGoesToTheBrokenWicket) {
    ScoredMatch match;
    // The survivor takes the end that was not broken, whatever the odd run did. From 0, 1 the
    // striker falls at his own end and gives 2, 1; then the partner, 1, falls there and gives 3,
    // 2. At the bowler's end the new man becomes the partner: 2, 4 and then 2, 5.
    const std::tuple<bool, int, Ends> runOuts[]{{true, kRunOutAtStrikersEnd, {2, 1}},
                                                {false, kRunOutAtStrikersEnd, {3, 2}},
                                                {true, kRunOutAtBowlersEnd, {2, 4}},
                                                {false, kRunOutAtBowlersEnd, {2, 5}}};
    for (const auto& [strikerIsOut, end, ends] : runOuts) {
        BallResult result = Scorer::resultOf({.runsScored = 1, .wicketType = WicketType::RunOut});
        // In a run out this field carries the broken end and not a catcher.
        result.catcherID = end;
        result.batsmanOut = strikerIsOut ? match.ends().first : match.ends().second;
        match.post(result);
        match.awaitBall();
        EXPECT_EQ(match.ends(), ends);
    }
}

TEST(Booking, OnlyAThirdWicketInARowIsAHatTrick) {
    ScoredMatch match;
    // The four breaks the first run of wickets, so the count starts again and the fifth ball, not
    // the fourth, completes three.
    const std::pair<Call, Celebration> balls[]{{kBowled, Celebration::Wicket},
                                               {kFour, Celebration::Four},
                                               {kBowled, Celebration::Wicket},
                                               {kBowled, Celebration::Wicket},
                                               {kBowled, Celebration::HatTrick}};
    for (const auto& [call, celebration] : balls) {
        match.play({call});
        EXPECT_EQ(GameMode::instance()->lastCelebration(), celebration);
    }
}

TEST(Booking, ImpossibleResultsAreFoundOut) {
    ScoredMatch match;
    // validBall says whether the ball counts towards the over, canCountBall whether the batsman
    // has faced it. A wide clears both and a no-ball just the first. The rows cover flags that
    // contradict each other, runs out of range, players who cannot be meant, and dismissals that
    // lack a detail or cannot happen off such a ball.
    const BallResult impossible[]{
        {.validBall = 2},
        {.canCountBall = 0},
        {.runsScored = 7},
        {.runsScored = -1},
        {.extraRun = std::numeric_limits<int>::max()},
        {.validBall = 0},
        {.validBall = 0, .canCountBall = 0, .runsScored = 1, .extraRun = 1},
        {.batsmanID = 5},
        {.bowlerID = 11},
        {.isWicket = 1},
        {.isWicket = 1, .wicketType = WicketType::Bowled, .batsmanOut = 7},
        {.isWicket = 1, .wicketType = WicketType::Caught, .catcherID = 11},
        {.isWicket = 1, .wicketType = WicketType::RunOut, .catcherID = 2},
        {.validBall = 0, .extraRun = 1, .isWicket = 1, .wicketType = WicketType::Bowled},
    };
    for (const BallResult& result : impossible) EXPECT_TRUE(rules::faultIn(result)) << &result - impossible;
    // A stumping off a wide is lawful, so a check that refused everything would fail here.
    EXPECT_FALSE(rules::faultIn(Scorer::resultOf({BallKind::Wide, 0, 1, WicketType::Stumped})));
}

TEST(Booking, ARefusedBallIsLoggedChangesNothingAndIsBowledAgain) {
    ScoredMatch match;
    // A full copy of both squads, so that a change to any compared figure would be noticed, not
    // just one in the score.
    const std::vector<TeamInfo> before = GameController::TeamList;
    EXPECT_THAT([&] { match.post(runs(7)); },
                testing::ThrowsMessage<autoplay::Failure>(testing::HasSubstr("not booked")));
    EXPECT_TRUE(GameController::TeamList == before);
    EXPECT_TRUE(match.status().ballInPlay);
}

TEST(Booking, AFaultHalfWayThroughIsLoggedAndPlayGoesOn) {
    struct Faulty : ScoreListener {
        // Throws out of the booking itself, at the moment the listener is told of the ball.
        void ballBooked(const PlayedBall&, bool) override { throw std::runtime_error("the scorer dropped his pencil"); }
        void ballTakenBack() override {}
    } faulty;
    struct Fault {
        const char* logged;
        Call ball;
        std::function<void()> make;
        std::function<void()> mend;
        const char* scoreAfterTheNextBall;
    };
    // Outlives both lambdas: make() moves the places in here and leaves the list empty, mend()
    // puts them back.
    std::vector<int> fielders;
    const Fault faults[]{
        {"dropped his pencil", kFour, [&] { GameMode::instance()->setScoreListener(&faulty); },
         [] { GameMode::instance()->setScoreListener(nullptr); }, "5-0"},
        // The catch is being written down when the catcher turns out to be nowhere on the field.
        {"could not be booked",
         {.wicketType = WicketType::Caught},
         [&] { fielders = std::exchange(GameController::match.FieldersArray, {}); },
         [&] { GameController::match.FieldersArray = fielders; },
         "1-1"},
    };
    for (const Fault& fault : faults) {
        ScoredMatch match;
        fault.make();
        EXPECT_THAT([&] { match.post(fault.ball); },
                    testing::ThrowsMessage<autoplay::Failure>(testing::HasSubstr(fault.logged)));
        // The cause must be gone before play goes on, or the next ball would meet it again. The
        // logged error is then cleared, so that the session can carry on after it.
        fault.mend();
        match.session().forgiveLoggedError();

        ASSERT_TRUE(match.awaitBall()) << fault.logged;
        match.play({runs(1)});
        EXPECT_EQ(match.status().ScoreStr, fault.scoreAfterTheNextBall) << fault.logged;
    }
}

TEST(Booking, ABallPostedTwiceIsBookedOnce) {
    ScoredMatch match;
    match.post(kFour);
    // No awaitBall() in between, so the second result meets a ball that has already been booked.
    EXPECT_THROW(match.post(kFour), autoplay::Failure);
    EXPECT_EQ(match.status().ScoreStr, "4-0");
}

TEST(Squads, NamesAreShapedForTheScoreboard) {
    // The roster name is split at spaces: words before the last become initials. A trailing space
    // leaves an empty last word, so "def  ghij " gives "D G ". A long full name is cut to its
    // first word, but the scoreboard form still has the surname.
    const std::array<std::string, 3> cases[]{{"ABC DEF GHIJ", "Abc Def Ghij", "A D Ghij"},
                                             {"def  ghij ", "Def Ghij", "D G "},
                                             {"Bartholomew Longshanks", "Bartholomew", "B Longshanks"},
                                             {" ", "", ""}};
    for (const auto& [roster, full, scoreboard] : cases) {
        TeamInfo team{.PlayerList = {{.PlayerName = roster}}};
        rules::FormatNames(team);
        EXPECT_EQ(team.player(0).PlayerName, full);
        EXPECT_EQ(team.player(0).ScoreboardName, scoreboard);
    }
}

}  // namespace
}  // namespace cricket
