#include <map>

#include "Nets.h"
#include "content/match/ReviewProps.h"
#include "data/storage/StoredKeys.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "match/simulation/review/Reviews.h"

namespace cricket {
namespace {

using sim::RowColour;
using sim::TrackedBall;
using sim::TrackingRow;

/// A row as the panel shows it: empty for a row that stays closed.
using Row = std::string_view;

// One situation and what it must lead to; each is also played mirrored, so the expectations have
// to hold for either hand.
struct LbwCase {
    const char* name;
    TrackedBall ball;  ///< For a right-hander.
    // The last entry is empty throughout and isn't compared: the test checks the text of the first
    // four rows, and for the fifth only whether it is open.
    std::array<Row, 5> rows;
    bool out;
    // It stays 2 when the decision is overturned, and also when clipping the stumps leaves the
    // decision standing as the umpire's call. It drops to 1 when the review fails outright, as in
    // the plumb case.
    int reviewsLeft;  ///< Of two, once the side that was ruled against has asked.
};

Row shown(const std::optional<sim::TrackingLine>& line) {
    // A closed row becomes empty text, so that it can be compared directly with the "" entries of
    // the table.
    return line ? line->text : Row{};
}

TrackedBall mirrored(TrackedBall ball) {
    ball.batsman = Hand::Left;
    // A full toss has no pitching point and must stay without one; a negated zero would turn it
    // into a ball that pitched in line.
    if (ball.pitchedX) *ball.pitchedX = -*ball.pitchedX;
    ball.impactX = -ball.impactX;
    ball.xAtStumps = -ball.xAtStumps;
    return ball;
}

// A right-hander's off side is toward -x.
const LbwCase kLbwCases[] = {
    {"plumb",
     {.givenOut = true, .pitchedX = 0.02F, .impactX = 0.03F, .xAtStumps = 0.04F, .heightAtStumps = 0.4F},
     {"OUT", "IN-LINE", "IN-LINE", "HITTING", ""},
     true,
     1},
    {"pitched outside leg, whatever came after",
     {.givenOut = true, .pitchedX = 0.2F, .impactX = 0, .xAtStumps = 0, .heightAtStumps = 0.3F},
     {"OUT", "OUTSIDE LEG", "", "", ""},
     false,
     2},
    {"pitched outside off, hitting",
     {.givenOut = false, .pitchedX = -0.3F, .impactX = -0.05F, .xAtStumps = 0.02F, .heightAtStumps = 0.5F},
     {"NOT OUT", "OUTSIDE OFF", "IN-LINE", "HITTING", ""},
     true,
     2},
    {"struck outside off playing a shot",
     {.givenOut = false, .pitchedX = -0.2F, .impactX = -0.16F, .xAtStumps = -0.05F, .heightAtStumps = 0.4F},
     {"NOT OUT", "OUTSIDE OFF", "OUTSIDE OFF", "", ""},
     false,
     1},
    {"struck outside off padding up",
     {.givenOut = false,
      .pitchedX = -0.2F,
      .impactX = -0.16F,
      .shotOffered = false,
      .xAtStumps = -0.05F,
      .heightAtStumps = 0.4F},
     {"NOT OUT", "OUTSIDE OFF", "OUTSIDE OFF", "HITTING", ""},
     true,
     2},
    {"clipping the stumps keeps an out",
     {.givenOut = true, .pitchedX = 0, .impactX = 0, .xAtStumps = 0.15F, .heightAtStumps = 0.5F},
     {"OUT", "IN-LINE", "IN-LINE", "UMPIRE'S CALL", ""},
     true,
     2},
    {"clipping the stumps keeps a not out",
     {.givenOut = false, .pitchedX = 0, .impactX = 0, .xAtStumps = 0.05F, .heightAtStumps = 0.8F},
     {"NOT OUT", "IN-LINE", "IN-LINE", "UMPIRE'S CALL", ""},
     false,
     2},
    {"over the top",
     {.givenOut = true, .pitchedX = 0, .impactX = 0.05F, .xAtStumps = 0, .heightAtStumps = 0.9F},
     {"OUT", "IN-LINE", "IN-LINE", "MISSING", ""},
     false,
     2},
    {"struck just outside leg, hitting",
     {.givenOut = false, .pitchedX = 0.05F, .impactX = 0.14F, .xAtStumps = 0.1F, .heightAtStumps = 0.3F},
     {"NOT OUT", "IN-LINE", "UMPIRE'S CALL", "HITTING", ""},
     true,
     2},
    {"struck outside leg can't be saved by clipping",
     {.givenOut = true, .pitchedX = 0.05F, .impactX = 0.2F, .xAtStumps = 0.16F, .heightAtStumps = 0.3F},
     {"OUT", "IN-LINE", "OUTSIDE LEG", "UMPIRE'S CALL", ""},
     false,
     2},
    {"a full toss shows no pitching",
     {.givenOut = false, .pitchedX = std::nullopt, .impactX = 0.02F, .xAtStumps = 0.02F, .heightAtStumps = 0.6F},
     {"NOT OUT", "", "IN-LINE", "HITTING", ""},
     true,
     2},
};

// Runs the eleven cases for both hands, 22 balls in all, first through the tracking and then
// through the settling of the review.
TEST(BallTracking, RowsVerdictAndReviewsLeftForEitherHand) {
    for (const LbwCase& each : kLbwCases) {
        for (const TrackedBall& ball : {each.ball, mirrored(each.ball)}) {
            const std::string name = std::string{each.name} + (ball.batsman == Hand::Left ? ", left-hander" : "");
            const sim::TrackingReport report = sim::trackLbw(ball);
            for (std::size_t row = 0; row < 4; ++row) EXPECT_EQ(shown(report.rows[row]), each.rows[row]) << name;
            // Cases are told apart by name here, so renaming this one in the table without
            // changing the string makes the check of the fifth row fail.
            const bool shotOffered = each.name == std::string_view{"struck outside off playing a shot"};
            EXPECT_EQ(report.rows[4].has_value(), shotOffered) << name;
            EXPECT_EQ(report.isOutByDrs, each.out) << name;

            // One flag fills both of the first arguments because the side ruled against is the one
            // that asks: the batting side asks exactly when the umpire has given it out.
            const sim::ReviewVerdict verdict = sim::settleLbwReview(ball.givenOut, ball.givenOut, report);
            EXPECT_EQ(verdict.out, each.out) << name;
            EXPECT_EQ(verdict.reversed, each.out != ball.givenOut) << name;
            EXPECT_EQ(2 - (verdict.reviewLost ? 1 : 0), each.reviewsLeft) << name;
        }
    }
}

TEST(BallTracking, TheUmpireSignalsWhetherHeWasRight) {
    const auto clipFor = [](bool battingSideAsked, bool reversed) {
        sim::TrackingReport report;
        // When the batting side asks, the umpire had given it out, so an unreversed decision is
        // out and a reversed one not out. When the fielding side asks, it is the other way round:
        // clipFor(false, true) sets out to true and expects the apology for a wrong not out.
        report.isOutByDrs = battingSideAsked != reversed;
        return sim::settleLbwReview(battingSideAsked, battingSideAsked, report).umpireClip;
    };
    EXPECT_EQ(clipFor(true, false), "DRS_Out");
    EXPECT_EQ(clipFor(true, true), "DRS_SorryNotOut");
    EXPECT_EQ(clipFor(false, false), "DRS_NotOut");
    EXPECT_EQ(clipFor(false, true), "DRS_SorryOut");
}

TEST(LbwReviewOffer, TheSideRuledAgainstMayAsk) {
    struct Case {
        const char* name;
        sim::LbwReviewSituation at;
        int a;
        int b;
        std::optional<Side> reviewer;
        bool battingSide;
        bool computerAsks;
    };
    // Fields left out of a situation keep their defaults. Both "none left" cases leave out the
    // count of the side ruled against; the first of them gives the other side two, which must not
    // help.
    const Case cases[] = {
        {"user given out", {.userBats = true, .givenOut = true, .userReviewsLeft = 1}, 0, 0, Side::User, true, false},
        {"user given out, none left",
         {.userBats = true, .givenOut = true, .computerReviewsLeft = 2},
         49,
         0,
         std::nullopt,
         false,
         false},
        {"user bowling, not out",
         {.userBats = false, .givenOut = false, .userReviewsLeft = 2},
         0,
         0,
         Side::User,
         false,
         false},
        {"computer out, captain unmoved",
         {.userBats = false, .givenOut = true, .computerReviewsLeft = 2},
         10,
         9,
         std::nullopt,
         false,
         false},
        {"computer out, plainly missing the line",
         {.userBats = false, .givenOut = true, .computerReviewsLeft = 2, .ballX = 0.2F},
         10,
         0,
         Side::Computer,
         true,
         true},
        {"computer out, unsure and in line",
         {.userBats = false, .givenOut = true, .computerReviewsLeft = 2, .ballInline = true, .ballHeightAtStump = 0.5F},
         28,
         9,
         Side::Computer,
         true,
         false},
        {"computer out, going over",
         {.userBats = false, .givenOut = true, .computerReviewsLeft = 2, .ballInline = true, .ballHeightAtStump = 0.8F},
         28,
         9,
         Side::Computer,
         true,
         true},
        {"computer bowling, none left", {.userBats = true, .givenOut = false}, 49, 0, std::nullopt, false, false},
        {"computer bowling, in line and hitting",
         {.userBats = true, .givenOut = false, .computerReviewsLeft = 1, .ballInline = true, .ballX = 0.05F},
         3,
         2,
         Side::Computer,
         false,
         true},
        {"computer bowling, unsure and high",
         {.userBats = true, .givenOut = false, .computerReviewsLeft = 1, .ballHeightAtStump = 0.76F},
         27,
         9,
         Side::Computer,
         false,
         false},
    };
    for (const Case& each : cases) {
        const auto offer = sim::lbwReviewOffer(each.at, each.a, each.b);
        // This has to stop the test on a mismatch, because the lines below read both optionals
        // once an offer exists. An offer to the computer doesn't mean that it asks: "unsure and in
        // line" expects an offer with computerAsks false.
        ASSERT_EQ(offer.has_value(), each.reviewer.has_value()) << each.name;
        if (!offer) continue;
        EXPECT_EQ(offer->reviewer, *each.reviewer) << each.name;
        EXPECT_EQ(offer->battingSide, each.battingSide) << each.name;
        EXPECT_EQ(offer->computerAsks, each.computerAsks) << each.name;
    }
}

TEST(EdgeReview, OnlyTheSideRuledAgainstWithAReviewLeft) {
    using enum Side;
    // In order: whether the user bats, whether it was given out, the user's reviews, the
    // computer's reviews, and who may ask. The user is the side ruled against when the first two
    // are equal. With {true, true, 0, 2} nobody may ask, since the computer's two reviews are no
    // use to the user.
    const std::tuple<bool, bool, int, int, std::optional<Side>> cases[] = {
        {true, true, 1, 0, User},      {true, true, 0, 2, std::nullopt}, {true, false, 2, 1, Computer},
        {false, true, 2, 2, Computer}, {false, false, 1, 0, User},       {false, true, 2, 0, std::nullopt},
    };
    for (const auto& [userBats, out, user, computer, reviewer] : cases) {
        EXPECT_EQ(sim::edgeReviewer(userBats, out, user, computer), reviewer) << userBats << out << user << computer;
    }
}

TEST(EdgeReview, AStepAcrossTheMomentOfContactCountsAsLandingOnIt) {
    // The window is 0.55 to 0.65, ends included, and the direction doesn't matter. A step from 0.3
    // to 0.9 jumps right over it and still counts, whereas 0.4 to 0.54 stops short and 0.7 to 0.66
    // hasn't reached it yet.
    const std::tuple<float, float, bool> sweeps[] = {
        {0.5F, 0.58F, true}, {0.56F, 0.6F, true}, {0.4F, 0.54F, false}, {0.7F, 0.66F, false},
        {0.3F, 0.9F, true},  {0.9F, 0.3F, true},  {0.65F, 0.65F, true},
    };
    for (const auto& [from, to, met] : sweeps) EXPECT_EQ(sim::sweepsThrough(from, to, 0.55F, 0.65F), met) << from << to;
}

/// Answers every request a little later, as a player at the panel would: yes, then no, in turn.
class Panel : public ReviewScreens {
public:
    explicit Panel(Nets& nets) : nets_(nets) {}

    void askForReview(const ReviewRequest& request) override {
        request_ = request;
        askedAt = clock().now();
        stepsToAnswer_ = 90;
        // What the last review showed is dropped here, so that after a ball the rows and the edge
        // verdict belong to its own request.
        rows.clear();
        edged.reset();
    }
    void showTrackingRow(sim::TrackingRow row, const sim::TrackingLine& line) override { rows[row] = line; }
    void showEdgeVerdict(std::optional<bool> verdict) override {
        // Taking the verdict off the screen passes no value. That clears verdictShown but keeps
        // edged, which the tests read after the ball is over.
        if (verdict) edged = verdict;
        verdictShown = verdict.has_value();
    }
    void showEdgeStrip(bool shown) override { stripShown = shown; }

    void step() {
        // The countdown moves only while a request is open, and the answer goes out on the
        // ninetieth step.
        if (!request_ || --stepsToAnswer_ > 0) return;
        lastAnswer = std::exchange(nextAnswer_, !nextAnswer_);
        // The request is emptied before the match hears the answer, so it can't be answered twice,
        // and a new one raised during that call wouldn't be wiped out.
        lastRequest = *std::exchange(request_, std::nullopt);
        ++answered;
        nets_.match().reviewAnswered(lastAnswer);
    }

    std::map<sim::TrackingRow, sim::TrackingLine> rows;
    std::optional<bool> edged;
    bool stripShown = false;
    bool verdictShown = false;
    ReviewRequest lastRequest;
    bool lastAnswer = false;
    int answered = 0;
    double askedAt = -1;  ///< Game time of the last request.

private:
    Nets& nets_;
    std::optional<ReviewRequest> request_;
    int stepsToAnswer_ = 0;
    // The turn is shared by both kinds of review, so one kind may get the same answer twice
    // running. That is why the tests count kinds and answers together.
    bool nextAnswer_ = true;
};

/// Whether any part of him is being drawn.
bool drawn(const Person& person) {
    return std::ranges::any_of(scenes().findAll<MeshRenderer>(), [&](const MeshRenderer* renderer) {
        // Climbs from each renderer toward the root, since a person's meshes may hang several
        // levels below the person's own object.
        for (const SceneObject* object = &renderer->object(); object; object = object->parent()) {
            if (object == &person.object) return true;
        }
        return false;
    });
}

bool anyRowRed(const std::map<sim::TrackingRow, sim::TrackingLine>& rows) {
    for (const auto& [row, line] : rows) {
        // The decision row is left out because it shows the umpire's own call and not a finding
        // about the ball.
        if (row != TrackingRow::Decision && line.colour == RowColour::Red) return true;
    }
    return false;
}

TEST(Reviews, EachIsBookedOnceAsItsPicturesShowAndPlayGoesOn) {
    Nets nets{7};
    Panel panel{nets};
    nets.match().connect(panel, content::addReviewProps(nets.game.scene()));
    nets.onStep = [&] { panel.step(); };
    GameController::delivery.canShowReplay = false;

    Random random{3};
    std::map<std::pair<ReviewKind, bool>, int> seen;
    const auto enoughSeen = [&] {
        constexpr int kEach = 3;
        // The size is checked first, because all_of holds for an empty map and the loop would end
        // before the first ball.
        return seen.size() == 4 && std::ranges::all_of(seen, [](const auto& each) { return each.second >= kEach; });
    };
    for (int index = 0; index < 4000 && !enoughSeen(); ++index) {
        // Both sides start each ball with two reviews and no stored edge count, so that earlier
        // balls can't use up the chances of a review. It also gives the upper bound of 2 checked
        // below.
        GameController::myTeam().noofDRSLeft = GameController::opponentTeam().noofDRSLeft = 2;
        preferences().deleteKey(keyWithMode("perMatchEdgeCount"));
        BallPlan plan = anyBall(random);
        // Nobody can be caught or leg before off a no-ball, so overstepping would only waste balls
        // here.
        plan.overstep = false;
        plan.batting = Side::User;
        plan.bowling = Side::Computer;
        // Either a straight drive, which may find the edge, or a leave that may find the pads.
        if (index % 2 == 0) {
            plan.swipe = Swipe{270, false, 0};
        } else {
            plan.swipe.reset();
        }
        const int answeredBefore = panel.answered;
        const BallReport ball = nets.bowl(plan);
        ASSERT_EQ(ball.postings, 1) << "ball " << index;
        if (panel.answered == answeredBefore) continue;

        const ReviewRequest& asked = panel.lastRequest;
        seen[{asked.kind, panel.lastAnswer}]++;
        const bool out = ball.result.isWicket == 1;
        // A review stops the clock, changes cameras and hides people. By the time the ball is
        // over, time must run again, a camera must be there and both men must be drawn.
        EXPECT_NE(clock().timeScale(), 0) << "ball " << index;
        EXPECT_FALSE(scenes().findAll<Camera>().empty()) << "ball " << index;
        EXPECT_TRUE(drawn(*nets.field().batsman)) << "the batsman is still hidden, ball " << index;
        EXPECT_TRUE(drawn(*nets.field().mainUmpire)) << "the umpire is still hidden, ball " << index;
        for (const TeamInfo* team : {&GameController::myTeam(), &GameController::opponentTeam()}) {
            EXPECT_GE(team->noofDRSLeft, 0);
            EXPECT_LE(team->noofDRSLeft, 2);
        }
        if (asked.kind == ReviewKind::Lbw) {
            EXPECT_TRUE(!out || ball.result.wicketType == WicketType::LBW) << "ball " << index;
            if (!panel.lastAnswer) continue;
            EXPECT_FALSE(anyRowRed(panel.rows) && out) << "a red row, and out: ball " << index;
            ASSERT_TRUE(panel.rows.contains(TrackingRow::Decision));
        } else {
            EXPECT_TRUE(!out || ball.result.wicketType == WicketType::CaughtBehind) << "ball " << index;
            // An empty optional never equals a bool, so a review that was taken but showed no
            // verdict fails here as well.
            EXPECT_TRUE(!panel.lastAnswer || panel.edged == out) << "ball " << index;
        }
    }
    for (const ReviewKind kind : {ReviewKind::Lbw, ReviewKind::Edge}) {
        for (const bool taken : {true, false}) {
            // Indexing adds a zero for a pair that never came up, which then fails the count with
            // its name in the message.
            const int times = seen[{kind, taken}];
            EXPECT_GE(times, 3) << (kind == ReviewKind::Lbw ? "lbw" : "edge") << " taken " << taken;
        }
    }
}

/// A straight drive by the user, which now and then finds the edge and carries to the keeper.
BallPlan driveThatMayFindTheEdge(Random& random) {
    BallPlan plan = anyBall(random);
    plan.overstep = false;
    plan.batting = Side::User;
    plan.bowling = Side::Computer;
    plan.swipe = Swipe{270, false, 0};
    return plan;
}

/// The keeper's appeal is the only one off the bat that the crowd cheers without a wicket.
bool edgedToTheKeeper(const BallReport& ball) {
    const WicketType type = ball.result.wicketType;
    // An appeal that is upheld leaves CaughtBehind and one turned down leaves the default type; a
    // different wicket type means the cheer was for something else.
    return ball.contact == Contact::Bat && std::ranges::count(ball.sounds, "Cheer") > 0 &&
           (type == WicketType::CaughtBehind || type == WicketType{});
}

TEST(CaughtBehind, TheVerdictComesSixSecondsAfterTheTakeWithOrWithoutAReview) {
    constexpr float kTakeToVerdict = 6;
    constexpr float kOneStep = 1.F / 60;
    Nets nets{11};
    Panel panel{nets};
    nets.match().connect(panel, content::addReviewProps(nets.game.scene()));
    double takenAt = 0;  // The last moment before the verdict at which the ball was still in flight.
    nets.onStep = [&] {
        // Runs on while the ball is active and stands still once a review is asked for, so the
        // ball's later appearance in the review's pictures can't move it. It needs askedAt to be
        // set back to -1 before each ball.
        if (panel.askedAt < 0 && nets.field().ball->activeSelf()) takenAt = clock().now();
        panel.step();
    };
    GameController::delivery.canShowReplay = false;

    Random random{5};
    std::map<std::pair<bool, bool>, int> seen;  // {reviewed, out}
    for (int index = 0; index < 4000 && seen.size() < 4; ++index) {
        // Even balls give both sides reviews and odd balls none, so verdicts with and without a
        // review both come up.
        GameController::myTeam().noofDRSLeft = GameController::opponentTeam().noofDRSLeft = index % 2 == 0 ? 2 : 0;
        preferences().deleteKey(keyWithMode("perMatchEdgeCount"));
        panel.askedAt = -1;
        const int answeredBefore = panel.answered;
        const BallReport ball = nets.bowl(driveThatMayFindTheEdge(random));
        ASSERT_EQ(ball.postings, 1) << "ball " << index;
        if (!edgedToTheKeeper(ball)) continue;

        const bool reviewed = panel.answered > answeredBefore;
        // With a review, the wait ends as the panel is asked; without one, the nets' own measure
        // of the time out of sight is used. Both must come to 6 seconds, give or take two steps,
        // about 0.03.
        const float untilVerdict = reviewed ? static_cast<float>(panel.askedAt - takenAt) : ball.secondsOutOfSight;
        EXPECT_NEAR(untilVerdict, kTakeToVerdict, 2 * kOneStep) << "ball " << index << (reviewed ? ", reviewed" : "");
        ++seen[{reviewed, ball.result.isWicket == 1}];
    }
    EXPECT_EQ(seen.size(), 4U) << "not every kind of edge to the keeper came up";
}

/// The ball's places in an edge review, from the slow motion to the frozen frame, leaving out the steps that hold it.
std::vector<Vec3> movesOf(const std::vector<Vec3>& places) {
    std::vector<Vec3> moves;
    for (const Vec3 place : places) {
        // Only neighbours are compared, so a place visited again later is kept: z 1, 1, 2, 2, 1
        // becomes 1, 2, 1.
        if (moves.empty() || moves.back() != place) moves.push_back(place);
    }
    return moves;
}

/// How often the ball turns back along z.
int turnsIn(const std::vector<Vec3>& moves) {
    int turns = 0;
    for (std::size_t index = 2; index < moves.size(); ++index) {
        const float before = moves[index - 1].z - moves[index - 2].z;
        const float after = moves[index].z - moves[index - 1].z;
        // A product below zero means the direction changed: z 1, 2, 3, 2, 1, 2 has two turns. A
        // move that leaves z as it was gives zero and isn't counted.
        if (before * after < 0) ++turns;
    }
    return turns;
}

TEST(EdgeReview, RocksTheBallAlongThePathItFlewAndFreezesItOnTheLastPass) {
    Nets nets{3};
    Panel panel{nets};
    nets.match().connect(panel, content::addReviewProps(nets.game.scene()));
    std::vector<Vec3> places;
    std::optional<Vec3> frozenAt;
    std::optional<float> sorryOutSpeed;
    nets.onStep = [&] {
        const Vec3 ball = nets.field().ball->position();
        // Collects the ball's places only while the strip is up without a verdict; the first place
        // seen with the verdict is the frozen one.
        if (panel.stripShown && !panel.verdictShown) places.push_back(ball);
        if (panel.verdictShown && !frozenAt) frozenAt = ball;
        Animator& umpire = nets.field().mainUmpire->animator;
        if (umpire.isPlaying("DRS_SorryOut")) sorryOutSpeed = umpire.state("DRS_SorryOut").speed;
        panel.step();
    };
    GameController::delivery.canShowReplay = false;

    Random random{9};
    std::map<bool, int> seen;  // by edged
    // Goes on until an edge and a miss have been reviewed and a not out has been overturned. The
    // speed is kept from ball to ball, since one such signal is enough.
    for (int index = 0; index < 4000 && (seen.size() < 2 || !sorryOutSpeed); ++index) {
        GameController::myTeam().noofDRSLeft = GameController::opponentTeam().noofDRSLeft = 2;
        preferences().deleteKey(keyWithMode("perMatchEdgeCount"));
        places.clear();
        frozenAt.reset();
        panel.edged.reset();
        const BallReport ball = nets.bowl(driveThatMayFindTheEdge(random));
        ASSERT_EQ(ball.postings, 1) << "ball " << index;
        if (places.empty()) continue;

        ++seen[*panel.edged];
        // Recorded forward past the bat, then the passes back and forth along that piece of its path.
        const std::vector<Vec3> moves = movesOf(places);
        // Each pass starts by turning the ball round, so the turns equal the passes; the recording
        // itself runs forward and adds none.
        EXPECT_EQ(turnsIn(moves), sim::EdgeReplay::kPasses) << "ball " << index;
        // Finds where the first stretch ends: z 1, 2, 3, 2, 1 stops at index 3, so the recording
        // is 1, 2, 3.
        std::size_t turn = 1;
        while (turn < moves.size() && moves[turn].z >= moves[turn - 1].z) ++turn;
        const std::vector<Vec3> recorded(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(turn));
        for (std::size_t played = turn; played < moves.size(); ++played) {
            // The match has to be exact, so the passes must show the recorded places themselves
            // and not points worked out between them.
            ASSERT_NE(std::ranges::find(recorded, moves[played]), recorded.end())
                << "ball " << index << ": a place the ball never had, step " << played;
        }
        // The recording runs from short of the bat to beyond it, and the picture stops in between.
        ASSERT_TRUE(frozenAt) << "ball " << index;
        EXPECT_LT(recorded.front().z, frozenAt->z) << "ball " << index;
        EXPECT_GT(recorded.back().z, frozenAt->z) << "ball " << index;
    }
    EXPECT_EQ(seen.size(), 2U) << "an edge and a miss should both have been reviewed";
    ASSERT_TRUE(sorryOutSpeed) << "no not-out was overturned";
    EXPECT_EQ(*sorryOutSpeed, 0.2F);
}

}  // namespace
}  // namespace cricket
