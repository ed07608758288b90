/*
 * Plays whole matches through playMatch() and checks the JSON lines that each run reports. A seed
 * fixes the course of a match, so two runs can be compared line for line, with or without drawing.
 * Other checks go below that level: Audit is given a scorecard with one figure altered by hand,
 * and bookMatch() is fed deliveries as text. Refusals arrive as a thrown Failure, whose message is
 * searched for the seed, the cause or the input line.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ScoredMatch.h"
#include "autoplay/Session.h"
#include "autoplay/match/Audit.h"
#include "autoplay/match/BookCommand.h"
#include "autoplay/match/MatchCommand.h"
#include "platform/OffscreenView.h"

namespace cricket::autoplay {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The tool itself fails a match that stalls, logs an error or breaks a law.
std::vector<Line> linesOf(const MatchOptions& options, const std::function<void()>& afterEachStep = {}) {
    std::vector<Line> lines;
    playMatch(
        options, [&lines](const Line& line) { lines.push_back(line); }, afterEachStep);
    // The time a run took differs from run to run, so it must go before two runs can be compared
    // for equality. It stands in the closing line, and a run that reported no line at all would
    // break back() here.
    lines.back().erase("wallSeconds");
    return lines;
}

class WholeMatch : public testing::TestWithParam<int> {};

// One number is spread over the options with different divisors, so that they vary out of step
// with each other. Turn 13, for example, gives mode 5, seed 14, difficulty 0, no replays, skill 1,
// input 1, chaos on and no rebowls.
TEST_P(WholeMatch, IsPlayedToItsEndWithTheBooksInOrder) {
    const int turn = GetParam();
    const std::vector<Line> lines = linesOf({
        .mode = static_cast<PlayMode>(turn % 8),
        .overs = 3,
        .seed = static_cast<std::uint64_t>(turn + 1),
        .difficulty = static_cast<Difficulty>(turn / 2 % 3),
        .replays = turn % 5 < 2,
        .player = {.skill = static_cast<Skill>(turn / 3 % 3),
                   .input = static_cast<InputKind>(turn % 3),
                   .chaos = turn >= 12,
                   .takesRebowls = turn % 7 < 3},
    });
    // The closing line sums up the innings and the line before it carries the last score, so the
    // two accounts of the same innings must agree.
    const Line& lastInnings = lines.back().at("innings").back();
    const Line& lastScore = lines.at(lines.size() - 2).at("score");
    for (const char* figure : {"runs", "wickets", "balls"}) EXPECT_EQ(lastInnings.at(figure), lastScore.at(figure));
}

// Twenty-four turns take each of the eight modes three times, and the last twelve turns run with
// chaos.
INSTANTIATE_TEST_SUITE_P(ModesAndOptions, WholeMatch, testing::Range(0, 24));

TEST(Autoplay, OnlyALimitedOversMatchGivesFreeHits) {
    // The first ball of this seed is a no-ball in either mode.
    for (const PlayMode mode : {PlayMode::QuickPlay, PlayMode::TestMatch}) {
        SCOPED_TRACE(static_cast<int>(mode));
        int noBalls = 0;
        int freeHits = 0;
        bool bannerShown = false;
        // The banner comes and goes during play, so it is looked for after each step and
        // remembered once seen.
        const auto lines = linesOf({.mode = mode, .overs = 3, .seed = 2},
                                   [&bannerShown] { bannerShown = bannerShown || ui().findShown("freeHit"); });
        for (const Line& line : lines) {
            if (line.at("event") != "ball") continue;
            noBalls += line.at("noBall").get<bool>() ? 1 : 0;
            freeHits += line.at("freeHit").get<bool>() ? 1 : 0;
        }
        // Without a no-ball, the absence of free hits in the test match would prove nothing.
        ASSERT_GT(noBalls, 0);
        EXPECT_EQ(freeHits > 0, mode != PlayMode::TestMatch) << freeHits << " free hits";
        EXPECT_EQ(bannerShown, mode != PlayMode::TestMatch);
    }
}

TEST(Autoplay, TheSameSeedGivesTheSameLines) {
    MatchOptions options{.overs = 3, .seed = 7, .player = {.chaos = true}};
    const std::vector<Line> first = linesOf(options);
    // The run with another seed shows that the seed matters. It also puts a different match
    // between the two equal ones, so anything it left behind would show up in the repeat.
    ++options.seed;
    EXPECT_NE(linesOf(options), first);
    --options.seed;
    EXPECT_EQ(linesOf(options), first);
}

TEST(Autoplay, DrawingChangesNothingInTheMatch) {
    // Every frame through the intro and the first balls, where meshes, poses and glyphs are first made; then one in
    // ten, to keep the test short.
    constexpr int kEveryFrameUntil = 1500;
    constexpr int kThenOneIn = 10;
    const MatchOptions options{
        .mode = PlayMode::SuperOver, .overs = 3, .seed = 12, .replays = true, .player = {.chaos = true}};
    const std::vector<Line> unseen = linesOf(options);
    std::optional<platform::OffscreenView> view;
    int frames = 0;
    int drawn = 0;
    const std::vector<Line> seen = linesOf(options, [&] {
        // Frames 1 to 1500 are drawn, then 1510, 1520 and so on. The counter must go up before the
        // early return, or the thinning would never advance.
        if (++frames > kEveryFrameUntil && frames % kThenOneIn != 0) return;
        if (!view) view.emplace(160, 90, 1);
        drawn += view->draw().drawCalls > 0 ? 1 : 0;
    });
    // At most 1500 draws can come from the opening stretch, so passing that number needs a thinned
    // frame that drew something too.
    EXPECT_GT(drawn, kEveryFrameUntil) << "the match should have been on screen";
    EXPECT_EQ(seen, unseen);
}

TEST(Autoplay, AGameInWhichNothingMovesFails) {
    Session session{42};
    setUpMatch({});
    enterStadium(session);
    // Steps without sending any input. The loop has no exit of its own: it ends when step()
    // throws.
    const auto sitThrough = [&session] {
        while (true) session.step();
    };
    EXPECT_THAT(sitThrough, ThrowsMessage<Failure>(testing::AllOf(HasSubstr("seed 42"), HasSubstr("nothing moved"))));
}

TEST(Audit, FindsEveryFigureThatDisagreesWithTheTotal) {
    using Slip = void (*)();
    const std::pair<const char*, Slip> slips[] = {
        {"a run to the striker", [] { GameController::battingTeam().player(0).BatsmanList.RunsScored += 1; }},
        {"an extra", [] { GameController::battingTeam().currentMatchExtras += 1; }},
        {"a run against the bowler", [] { GameController::bowler().BowlerList.RunsGiven -= 1; }},
        {"a ball to the bowler", [] { GameController::bowler().BowlerList.BallsBowled += 1; }},
        {"a wicket to the batsman at the other end",
         [] { GameController::battingTeam().player(1).BatsmanList.Status = "run out"; }},
    };
    for (const auto& [what, slip] : slips) {
        ScoredMatch match;
        match.play({kFour, kWide, runs(1), kNoBall});
        Audit audit;
        // The card has to agree before the slip is made, otherwise the fault found afterwards
        // could have another cause. A fresh match for each slip keeps them from adding up.
        ASSERT_EQ(audit.ballBooked({}), std::nullopt);
        slip();
        EXPECT_NE(audit.ballBooked({}), std::nullopt) << what;
    }
}

// Books a three-over match from `wickets` wicket balls, one JSON object to a line, followed by
// `rest`, and gives the last line reported. A Failure passes through to the caller.
Line book(int wickets, const std::string& rest = "") {
    std::string text;
    for (int ball = 0; ball < wickets; ++ball)
        text += R"({"kind":"legal","wicketType":1})"
                "\n";
    std::istringstream deliveries{text + rest};
    Line last;
    bookMatch(3, deliveries, [&last](const Line& line) { last = line; });
    return last;
}

TEST(Book, TheMatchAndTheDeliveriesMustEndTogether) {
    const std::string winningWide = R"({"kind":"wide","extraRun":1})";
    EXPECT_EQ(book(10, winningWide).at("innings").at(1).at("extras"), 1);
    EXPECT_THAT([] { book(10); }, ThrowsMessage<Failure>(HasSubstr("before the match did")));
    EXPECT_THAT([] { book(21); }, ThrowsMessage<Failure>(HasSubstr("line 21: the match is already over")));
}

TEST(Book, ALineThatMakesNoSenseIsNamed) {
    for (const char* line : {"four", R"({"kind":"bouncer"})", R"({"kind":"legal","runsScored":1.5})"}) {
        EXPECT_THAT([line] { book(1, line); }, ThrowsMessage<Failure>(HasSubstr("line 2"))) << line;
    }
}

}  // namespace
}  // namespace cricket::autoplay
