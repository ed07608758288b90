/*
 * Plays matches in the real scene and checks what the strip, cards, summaries and pause menu show.
 * A test builds an OnScreen, books balls with chosen results through its scorer, then waits for a
 * widget or a phase and reads its words or presses its buttons. The scene and the tests share
 * GameController's static state, so a few tests write to it, or call a screen's instance directly,
 * to reach a state that play alone would take long to bring about.
 */
#include <fmt/format.h>

#include "data/save/AutoSave.h"
#include "data/text/Text.h"
#include "engine/time/Clock.h"
#include "match/interface/OnScreen.h"
#include "match/interface/cards/BowlingScorecard.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/interface/strip/ScoreBoardBallList.h"
#include "match/interface/summaries/AfterOverSummary.h"
#include "match/rules/GameMode.h"

namespace cricket {
namespace {

using autoplay::BallKind;
using autoplay::Call;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Left at its defaults a call is a legal ball without a run or a wicket; six of them make an over.
constexpr Call kDot{};
constexpr Call kTwo{.runsScored = 2};
constexpr Call kWide{.kind = BallKind::Wide, .extraRun = 1};
constexpr Call kBowled{.wicketType = WicketType::Bowled};

// Takes in just the buttons that can be pressed, so a bowler who is listed but barred doesn't
// appear. The match is by prefix: a pressable button of another kind would count too if its name
// began with "bowler".
std::set<std::string> bowlersOnOffer() {
    std::set<std::string> rows;
    for (const Button* button : ui().pressableButtons()) {
        if (button->name.starts_with("bowler")) rows.insert(button->name);
    }
    return rows;
}

// The over summary stands before the card, and waiting for the card keeps callers from reading the
// rows too early.
void toBowlingCard(OnScreen& match) {
    match.press("overSummaryContinue");
    match.await("bowlingCard");
}

TEST(ScoreStrip, ShowsEveryBallOfALongOverAndStartsAfresh) {
    OnScreen match{Side::User};
    match.call(kTwo);
    // A two and fifteen wides are 17 runs off one legal ball, hence 17-0 after 0.1 overs. The list
    // still holds 16 entries, for a wide is shown though it doesn't bring the over's end nearer.
    match.call(kWide, 15);
    EXPECT_EQ(match.wordsIn("overBalls").size(), 16U);
    EXPECT_THAT(match.wordsIn("scoreStrip"), IsSupersetOf({"17-0", "0.1(5)", "0-17", "0wd", "POWERPLAY"}));
    // The strip cuts a name to ten characters and marks the striker with a star; a shorter name
    // stays whole.
    EXPECT_THAT(match.wordsIn("scoreStrip"), Contains(GameController::striker().ScoreboardName.substr(0, 10) + " *"));

    // With the first two, five dots make six legal balls and end the over. The next ball must then
    // stand alone in the list.
    match.call(kDot, 5);
    match.call(kTwo);
    EXPECT_THAT(match.wordsIn("overBalls"), ElementsAre("2"));
}

TEST(ScoreStrip, TheBallListRestoresWhatItSaved) {
    ScoreBoardBallList list;
    // Nothing from the blank third entry on survives, so the 4 behind it is gone and the new ball
    // takes the third place, its runs and extra joined as 0wd.
    list.restore("1|Wnb| |4|");
    list.AddBall("0", "wd");
    list.SaveBallList();
    EXPECT_EQ(AutoSave::over.ballListInfo, "1|Wnb|0wd|");
}

TEST(Summaries, FollowAMatchThroughBothInnings) {
    OnScreen match{Side::Computer, {.overs = 3}};
    match.call(kBowled);
    match.await("batsmanOut");
    EXPECT_THAT(match.wordsIn("batsmanOut"), Contains(toUpper(GameController::battingTeam().player(0).PlayerName)));
    // The wicket and five twos make 10 for 1 after one over, so the rate is 10.00.
    match.call(kTwo, 5);
    match.await("overSummary");
    EXPECT_THAT(match.wordsIn("overSummary"),
                IsSupersetOf({"10/1", "AFTER 1 OVERS: ", "CURRENT RR: 10.00", "3 OVERS MATCH"}));

    // Twelve more twos bring 34 for 1 and end the innings. NOT OUT is given twice because the
    // matcher pairs each entry with a word of its own, so both batters must show it. Scoring by
    // twos alone gives a strike rate of 200.
    match.call(kTwo, 12);
    match.await("battingCard");
    EXPECT_THAT(match.wordsIn("battingCard"), IsSupersetOf({"34-1", "OVERS 3.0(3)", "NOT OUT", "NOT OUT", "200"}));
    // The two cards come in this order before the target, which is one more than the 34 scored.
    match.press("battingCardContinue");
    match.press("bowlingCardContinue");
    match.await("targetScreen");
    EXPECT_THAT(match.wordsIn("targetScreen"), Contains("YOU NEED 35 RUNS IN 3 OVERS"));

    // The chase stands at 12 after one over, so 23 are needed from two: a required rate of 11.50.
    // The 34/1 is the first innings, shown next to it.
    match.call(kTwo, 6);
    match.await("overSummary");
    EXPECT_THAT(match.wordsIn("overSummary"), IsSupersetOf({"34/1", "INNINGS COMPLETED", "3.0 OVERS", "12/0",
                                                            "CURRENT RR 12.00\n REQUIRED RR 11.50"}));
}

TEST(Intro, TheOpenersWalkOutWithTheirCardsAndATapCutsEachWalkShort) {
    OnScreen match{Side::User};
    const auto phase = [] { return GameMode::instance()->status().action; };
    const TeamInfo& batting = GameController::battingTeam();
    std::set<std::string> cards;
    bool pausable = false;
    // The cards come and go during the intro, so they are gathered at each step instead of being
    // read at its end. The pause button is watched the same way: once seen, the flag stays set.
    match.runUntil([&] {
        for (const std::string& words : match.wordsIn("batsmanIn")) cards.insert(words);
        pausable = pausable || match.shows("pause");
        return phase() != InterfacePhase::Intro;
    });
    EXPECT_THAT(cards, IsSupersetOf({toUpper(batting.player(GameController::match.StrikerIndex).PlayerName),
                                     toUpper(batting.player(GameController::match.NonStrikerIndex).PlayerName)}));
    EXPECT_FALSE(pausable);

    // Each walk lasts a few seconds; a tap hands on to what follows in a moment.
    constexpr double kAMoment = 1;
    match.call(kBowled);
    match.runUntil([&] { return phase() == InterfacePhase::BatsmanOut; });
    // Lets a quarter of a second of the walk pass, so the tap cuts short one that is under way.
    match.run(kAMoment / 4);
    match.tapPicture();
    // Read once the hands have finished the tap, so the time they took isn't counted against the
    // moment allowed.
    double tapped = clock().now();
    match.runUntil([&] { return phase() == InterfacePhase::BatsmanIn; });
    EXPECT_LT(clock().since(tapped), kAMoment);
    EXPECT_TRUE(match.shows("batsmanIn"));

    match.run(kAMoment / 4);
    match.tapPicture();
    tapped = clock().now();
    match.runUntil([&] { return !match.shows("batsmanIn"); });
    EXPECT_LT(clock().since(tapped), kAMoment);
}

TEST(BowlingCard, TheUserPicksAnyoneButTheLastBowlerAndThoseBowledOut) {
    OnScreen match{Side::Computer, {.overs = 10}};
    match.call(kDot, 6);
    toBowlingCard(match);
    EXPECT_FALSE(bowlersOnOffer().contains("bowler0"));

    match.press("bowler3");
    match.call(kDot, 6);
    toBowlingCard(match);
    EXPECT_TRUE(bowlersOnOffer().contains("bowler0"));
    EXPECT_FALSE(bowlersOnOffer().contains("bowler3")) << "he, and not the one proposed, bowled the last over";

    match.press("bowler1");
    match.type(Key::Up);
    // In a match of ten overs a bowler gets two. Bowler0 had the first, so one of the two overs
    // bowled here is enough to use up his share.
    match.call(kDot, 6);
    match.call(kDot, 6);
    toBowlingCard(match);
    EXPECT_FALSE(bowlersOnOffer().contains("bowler0")) << "his two overs are up";

    match.press("swapBowlingCard");
    EXPECT_TRUE(bowlersOnOffer().empty());
}

TEST(BowlingCard, AskingTwiceToContinueBowlsOneBall) {
    OnScreen match{Side::Computer};
    match.press("battingCardContinue");
    // Called on the screen itself, since press would first wait until the button could be pressed.
    BowlingScorecard::instance()->Continue();
    match.run(2);
    // This request comes two seconds after the first has sent the card away. If it counted, the
    // ball would be set up a second time and bowlerSide would come back after the tap, which is
    // what the last check looks for.
    BowlingScorecard::instance()->Continue();
    match.await("bowlingControls");
    match.run(0.2);
    match.tapPicture();
    match.run(3);
    EXPECT_FALSE(match.shows("bowlerSide")) << "the ball was set up again";
}

TEST(PauseMenu, EveryPageLeadsBackToItAndThenToPlay) {
    OnScreen match{Side::Computer};
    match.toNextBall();
    match.await("bowlingControls");
    // Kept to show at the end that the visits to the bowling card haven't changed who bowls.
    const int bowler = GameController::match.CurrentBowlerIndex;
    match.type(Key::Escape);

    const std::pair<const char*, const char*> pages[] = {{"pauseBattingCard", "battingCardBack"},
                                                         {"pauseBowlingCard", "bowlingCardBack"},
                                                         {"pauseSettings", "settingsBack"},
                                                         {"quit", "quitStay"}};
    // The first round leaves the pages by their own buttons and the second by Escape, so both ways
    // back are tried on all four.
    for (const bool byKey : {false, true}) {
        for (const auto& [open, back] : pages) {
            const std::string way = fmt::format("{}, {}", open, byKey ? "Escape" : back);
            match.press(open);
            EXPECT_FALSE(match.shows("pauseMenu")) << way;
            // Opened from the menu the bowling card is for reading, so no row may take a press and
            // change the bowler in the middle of an over.
            EXPECT_TRUE(bowlersOnOffer().empty()) << way;
            if (byKey) {
                match.type(Key::Escape);
            } else {
                match.press(back);
            }
            // A way back that leads nowhere would leave the menu away for good, so it is given long enough.
            for (double waited = 0; waited < 5 && !ui().pressableButton("resume"); waited += kStepSeconds) {
                // Going step by step ends the wait as soon as resume can be pressed. After five
                // seconds it gives up and lets the checks below name the page, where press would
                // throw and end the test.
                match.run(kStepSeconds);
            }
            EXPECT_TRUE(ui().pressableButton("resume")) << way;
            // Time has to stand still until play resumes, or the match would run on behind the
            // menu.
            EXPECT_EQ(clock().timeScale(), 0) << way;
        }
    }

    // On the menu itself Escape resumes, by way of a countdown, so the time scale is checked once
    // the bowling controls are back.
    match.type(Key::Escape);
    EXPECT_TRUE(match.shows("resumeCountdown"));
    match.await("bowlingControls");
    EXPECT_EQ(clock().timeScale(), 1);
    EXPECT_EQ(GameController::match.CurrentBowlerIndex, bowler);
}

TEST(Celebration, TheBannerThenThePanelComeAndGo) {
    OnScreen match{Side::Computer};
    match.call({.runsScored = 4, .isBoundary = true});
    EXPECT_TRUE(match.shows("fourBanner"));
    // The two waits bracket the change: at 3.4 seconds the banner has gone and the panel is up
    // with no ball in play, and at 4.1 the panel has gone too and the ball is live.
    match.run(3.4);
    EXPECT_FALSE(match.shows("fourBanner"));
    EXPECT_TRUE(match.shows("inGameLoading"));
    EXPECT_FALSE(GameMode::instance()->status().ballInPlay);
    match.run(0.7);
    EXPECT_FALSE(match.shows("inGameLoading"));
    EXPECT_TRUE(GameMode::instance()->status().ballInPlay);
}

TEST(PauseMenu, EachModeNamesItselfThereAndOnTheStripAndOffersOnlyTheCardsItKeeps) {
    struct Case {
        PlayMode mode;
        SuperOverSide side;
        const char* title;
        bool battingCard;
        bool bowlingCard;
        const char* strip;
    };
    // The side matters in the super over, where batting keeps just the batting card and bowling
    // just the bowling card. The other modes have one row each, and the super chase keeps no
    // bowling card.
    const Case cases[] = {
        {PlayMode::QuickPlay, SuperOverSide::Bat, "QuickPlay", true, true, "#QUICK PLAY"},
        {PlayMode::T20Cup, SuperOverSide::Bat, "Varenta T20 CUP", true, true, "#VARENTA T20 CUP"},
        {PlayMode::WorldCup, SuperOverSide::Bat, "World Cup", true, true, "#WORLD CUP"},
        {PlayMode::SuperOver, SuperOverSide::Bat, "Super Over", true, false, "#SUPER OVER"},
        {PlayMode::SuperOver, SuperOverSide::Bowl, "Super Over", false, true, "#SUPER OVER"},
        {PlayMode::SuperChase, SuperOverSide::Bat, "Super Chase", true, false, "#SUPER CHASE"},
        {PlayMode::TestMatch, SuperOverSide::Bat, "Test Match", true, true, "#TEST MATCH"},
    };
    for (const Case& each : cases) {
        OnScreen match{Side::User, {.mode = each.mode}};
        match.toNextBall();
        EXPECT_THAT(match.wordsIn("scoreStrip"), Contains(each.strip)) << static_cast<int>(each.mode);
        // Which side the user takes in a super over is settled before the match; the menu only reads it.
        GameController::setup.SuperOverMode = each.side;
        // In spite of its name, Hide(false) brings the menu up, and its words are read straight
        // after.
        PauseGameScreen::instance()->Hide(false);
        const std::string mode = fmt::format("mode {} {}", static_cast<int>(each.mode), toText(each.side));
        EXPECT_THAT(match.wordsIn("pauseMenu"), Contains(each.title)) << mode;
        EXPECT_EQ(match.shows("pauseBattingCard"), each.battingCard) << mode;
        EXPECT_EQ(match.shows("pauseBowlingCard"), each.bowlingCard) << mode;
        // Declaring takes both a test match and the user at bat, so the other six rows expect no
        // such button.
        EXPECT_EQ(match.shows("declare"), each.mode == PlayMode::TestMatch && GameController::userBats()) << mode;
    }
}

TEST(Summaries, ThePremierLeagueNamesEachStage) {
    // In stage 1 the fixture decides the name as well: 0 is the qualifier and 1 the eliminator.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 3, "GROUP MATCHES"}, {1, 0, "QUALIFIER 1"}, {1, 1, "ELIMINATOR"}, {2, 0, "QUALIFIER 2"}, {3, 0, "FINAL"}};
    OnScreen match{Side::Computer, {.mode = PlayMode::PremierLeague, .overs = 10}};
    match.toNextBall();
    for (const auto& [stage, fixture, name] : cases) {
        // Stage and fixture are written straight into the league's state before the summary is
        // shown, so one match serves for all five names instead of a whole tournament.
        GameController::league.PremierLeagueTournamentStage = stage;
        GameController::league.PremierLeagueMatchIndex = fixture;
        AfterOverSummary::instance()->ShowMe();
        EXPECT_THAT(match.wordsIn("overSummary"), IsSupersetOf({"Varenta T20 Cup", name})) << stage << " " << fixture;
        AfterOverSummary::instance()->HideMe();
    }
}

}  // namespace
}  // namespace cricket
