/*
 * Checks where the fielders stand, how the computer captain picks a layout and how the men react
 * once the ball is hit. The planner is a shared instance: tests feed it headings, then ask it for
 * a layout directly or let BowlNextBall apply its plan. The choice of fielder is tested by calling
 * SetActiveFielders on a field built by hand, while catches, slips and chases are watched step by
 * step through onStep. Headings are in degrees with 0 along +x, sectors are 30 degrees wide, and
 * layout numbers are one more than the index into layouts.
 */
#include <set>

#include <gmock/gmock.h>

#include "Nets.h"
#include "content/match/MatchField.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "match/simulation/AIFieldingSetupManager.h"
#include "match/simulation/field/ClipNames.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/field/Markers.h"
#include "match/simulation/fielding/FielderChoice.h"

namespace cricket {
namespace {

using Planner = AIFieldingSetupManager;

TEST(FieldLayouts, HaveAnOutfielderInExactlyTheSectorsOfTheirCodes) {
    TestEngine game;
    const FieldLayouts layouts = loadFieldLayouts();
    for (std::size_t index = 0; index < layouts.size(); ++index) {
        // One digit per sector, raised by one for each man in the deep there. A man at heading 100
        // falls in sector 100 / 30 = 3, so he raises the fourth digit.
        std::string code(Planner::kSectorCount, '0');
        for (const Vec3 place : layouts[index]) {
            // Distance is measured from the nearest point of the line between z -10 and 10, not
            // from the centre. A man at (3, 0, 14) is 5 m from its end at (0, 0, 10), and so just
            // too close.
            const float fromTheSquare = groundDistance(place, {0, 0, std::clamp(place.z, -10.F, 10.F)});
            EXPECT_GT(fromTheSquare, 5) << "on the pitch in layout " << index + 1;
            if (glm::length(place) >= markers::kOutfieldFrom) {
                ++code[static_cast<std::size_t>(sim::headingBetween(markers::stump1Crease, place) / 30)];
            } else {
                EXPECT_LT(fromTheSquare, 27.43F) << "outside the ring in layout " << index + 1;
            }
        }
        // Whole codes are compared, so an outfielder too many fails the layout just as a missing
        // one does.
        EXPECT_EQ(code, Planner::fieldSetCodeString[index]) << "layout " << index + 1;
    }
}

TEST(FieldLayouts, LeaveBothUmpiresRoomForEitherHand) {
    constexpr float kUmpiresRoomMetres = 3;
    TestEngine game;
    const FieldLayouts layouts = loadFieldLayouts();
    for (std::size_t index = 0; index < layouts.size(); ++index) {
        // The fielders are turned over for a left-hander but the umpires' marks are not, so a
        // layout that leaves room for one hand may not for the other.
        for (const Hand hand : {Hand::Right, Hand::Left}) {
            for (const Vec3 place : layouts[index]) {
                for (const Vec3 umpire :
                     {markers::kSquareLegUmpire, markers::mainUmpireInitPosition, markers::kUmpireStandingBack}) {
                    EXPECT_GE(groundDistance(sim::placeFor(hand, place), umpire), kUmpiresRoomMetres)
                        << "layout " << index + 1 << (hand == Hand::Left ? ", left-hander" : ", right-hander");
                }
            }
        }
    }
}

TEST(FieldLayouts, AreMirroredForALeftHanderAndLimitedInThePowerPlay) {
    Nets nets;
    nets.holdsTheBall = true;
    GameController::match.BattingTeamIndex = 1;
    GameController::match.BowlingTeamIndex = 0;
    GameController::match.PowerPlay = true;
    GameController::delivery.StrikerHand = Hand::Left;
    // Both numbers must lead to the same place: layout 4 is used as it is, while layout 11, asked
    // for in the power play, gives way to layout 4. The factor of -1 on x is the mirror for the
    // left-hander.
    for (const int layout : {4, 11}) {
        GameController::match.fielderChangeIndex = layout;
        nets.match().BowlNextBall(Side::Computer, Side::User);
        EXPECT_EQ(placesOfFielders(nets.field())[8], nets.field().layouts[3][8] * Vec3(-1, 1, 1)) << layout;
    }
}

// The angle has to be written before each save, because a save records whatever angle the planner
// holds at that moment. A heading given twice therefore counts twice.
void score(Planner& planner, std::initializer_list<float> headings) {
    for (const float heading : headings) {
        planner.lastHittedAngle = heading;
        planner.SaveStrikerHittingDirections();
    }
}

TEST(FieldPlanner, GuardsTheBusiestSectorsOrTheirNeighbours) {
    struct Case {
        bool powerPlay;
        std::initializer_list<float> shots;
        int layout;
    };
    // No closed field guards 90 to 120, so that is met by the man at 120 to 150.
    for (const Case& each : {Case{true, {}, 0}, Case{true, {10, 10, 190}, 3}, Case{true, {100}, 1},
                             Case{false, {160, 160, 250}, 17}, Case{false, {360, 100, 40}, 12}}) {
        Nets nets;
        GameController::setup.difficultyMode = Difficulty::Hard;
        GameController::match.PowerPlay = each.powerPlay;
        score(*Planner::instance(), each.shots);
        EXPECT_EQ(Planner::instance()->GetAIFieldingIndex(), each.layout);
    }
}

TEST(FieldPlanner, RethinksEveryThirdBallOnMediumButNotDuringAFreeHit) {
    Nets nets;
    nets.holdsTheBall = true;
    Planner::instance()->plansTheField = true;
    score(*Planner::instance(), {160, 160, 250});
    const auto nextField = [&] {
        nets.match().BowlNextBall(Side::User, Side::Computer);
        return GameController::match.computerFielderChangeIndex;
    };
    EXPECT_EQ(nextField(), 0);
    EXPECT_EQ(nextField(), 0);

    // The free hit is set by hand, with the striker as the man who faced the no-ball. The third
    // ball, when a new plan is due, therefore keeps the old field, and the plan arrives on the
    // fourth, once the no-ball has been cleared.
    nets.match().setLineFreeHit(true);
    GameController::match.noBallFacedBatsmanId = GameController::match.StrikerIndex;
    EXPECT_EQ(nextField(), 0);
    nets.match().resetNoBallVairables();
    EXPECT_EQ(nextField(), 17);
}

std::size_t sectorOf(float heading) {
    // The remainder brings a heading of exactly 360 back to sector 0.
    return static_cast<std::size_t>(heading / 30) % Planner::kSectorCount;
}

TEST(FieldPlanner, GuardsWhereALeftHanderScoresNotTheMirrorOfIt) {
    Nets nets;
    GameController::setup.difficultyMode = Difficulty::Hard;
    std::optional<Vec3> struckFrom;
    float heading = 0;
    nets.onStep = [&] {
        if (nets.match().contact() != Contact::Bat) return;
        const Vec3 ball = nets.match().ballPosition();
        if (!struckFrom) struckFrom = ball;
        // The heading is refreshed while the ball is within ten metres of where it was struck. It
        // ends as a direction taken over a fair distance, and is not disturbed by what happens to
        // the ball farther out.
        if (groundDistance(ball, *struckFrom) < 10) heading = sim::headingBetween(*struckFrom, ball);
    };
    nets.bowl({.batting = Side::User, .bowling = Side::Computer, .hand = Hand::Left, .swipe = Swipe{200}});
    ASSERT_TRUE(struckFrom) << "he never hit it";
    // Square of the wicket, where the mirror image of a sector is far from it.
    ASSERT_TRUE(sectorOf(heading) % 6 == 0 || sectorOf(heading) % 6 == 5) << heading;

    Planner& planner = *Planner::instance();
    planner.plansTheField = true;
    // The ball just bowled left its own angle in the planner, so it is saved as it stands instead
    // of being written in through score().
    for (int shots = 0; shots < 3; ++shots) planner.SaveStrikerHittingDirections();
    nets.holdsTheBall = true;
    nets.match().BowlNextBall(Side::User, Side::Computer);
    const auto places = placesOfFielders(nets.field());
    EXPECT_TRUE(std::ranges::any_of(places,
                                    [&](Vec3 place) {
                                        return glm::length(place) >= markers::kOutfieldFrom &&
                                               sectorOf(sim::headingBetween(markers::stump1Crease, place)) ==
                                                   sectorOf(heading);
                                    }))
        << "nobody in the deep at " << heading << " degrees";
}

TEST(FieldPlanner, SaysTheFieldHasChangedOnlyOnTheBallForWhichItMoves) {
    Nets nets;
    nets.holdsTheBall = true;
    Planner::instance()->plansTheField = true;
    score(*Planner::instance(), {160, 160, 250});
    // As drawn for the over; the captain's plan replaces it before the first ball, which follows no field.
    GameController::match.computerFielderChangeIndex = 12;
    std::optional<int> layoutBefore;
    int changes = 0;
    for (int ball = 1; ball <= 9; ++ball) {
        const int alertsBefore = nets.fieldChangedAlerts;
        nets.match().BowlNextBall(Side::User, Side::Computer);
        // A value of 0 means that no layout was chosen and counts as layout 1, so going from 0 to
        // 1 is not a move.
        const int layout = std::max(GameController::match.computerFielderChangeIndex, 1);
        // The first ball has no layout before it and so never counts as a change, even though the
        // plan replaces the 12 set above.
        const bool moved = layoutBefore && layout != *layoutBefore;
        EXPECT_EQ(nets.fieldChangedAlerts - alertsBefore, moved ? 1 : 0) << "ball " << ball;
        changes += moved ? 1 : 0;
        layoutBefore = layout;
    }
    // Without a change somewhere in the nine balls, the loop would only have shown that no alert
    // comes when nothing moves.
    EXPECT_GE(changes, 1);
}

/// A shot straight along +x from the middle of the ground, with one man in the field and the rest behind the bat.
sim::FieldingPlan planFor(float carry, Vec3 fielder, bool sharp = false) {
    sim::FieldAtContact field{.sharp = sharp};
    field.places.fill({-30, 0, 0});
    field.places[0] = fielder;
    return SetActiveFielders({.flight = {.ballAngle = 0, .horizontalSpeed = 25}, .firstBounceDistance = carry}, field);
}

TEST(FielderChoice, CatchesWhatHeCanReachAndCutsOffTheRest) {
    const sim::FieldingPlan underIt = planFor(50, {55, 0, 5});
    EXPECT_EQ(underIt.fielderToCatchTheBall, 0U);
    // The ball would bounce at 50, and he takes it a metre before that. With a carry of 100,
    // below, the spot is 86, so the margin of one metre does not hold for every length of hit.
    EXPECT_EQ(underIt.ballCatchingSpot.x, 49);
    EXPECT_EQ(planFor(100, {80, 0, 0}).ballCatchingSpot.x, 86);

    // He comes in as far as he can while still being set nine frames early, and goes back when he can't be.
    EXPECT_EQ(planFor(10, {40, 0, 0}).shortestBallPickupDistance, 34);
    EXPECT_NEAR(planFor(10, {40, 0, 16}).reactions.at(0).chasePoint.x, 85, 1);

    // With the sharp flag set, the same man who would chase has no reaction at all.
    EXPECT_THAT(planFor(10, {40, 0, 16}, true).reactions, testing::IsEmpty());
    EXPECT_EQ(planFor(10, {0, 0, 40}).shortestBallPickupDistance, 80);
}

/// A full ball lofted down the ground, off the middle or a little early, with the last man of layout 1 moved to `at`.
BallReport loftedToTheLastMan(Nets& nets, float swipe, float early, Vec3 at) {
    // The layout is changed before the ball is bowled, because the men are placed from the layouts
    // when it is set up.
    nets.field().layouts[0][kFielderCount - 1] = at;
    return nets.bowl({.batting = Side::User,
                      .bowling = Side::Computer,
                      .spot = Vec2{0, 6},
                      .swipe = Swipe{swipe, true, early},
                      .runs = 3});
}

TEST(Catch, AManUnderAHighBallIsCheeredAndCalledThoughItSailsOverHim) {
    Nets nets;
    const BallReport report = loftedToTheLastMan(nets, 270, 0, {8.3F, 0, -84});
    EXPECT_EQ(report.result.runsScored, 6);
    EXPECT_THAT(report.sounds, testing::IsSupersetOf({"Cheer", "Boundary"}));
    // The cheer for the man under the ball must come before the sound of the boundary. A missing
    // cheer would be found at the end of the list and fail here too.
    EXPECT_LT(std::ranges::find(report.sounds, "Cheer"), std::ranges::find(report.sounds, "Boundary"));
    EXPECT_THAT(report.commentary, testing::Contains("catch out"));
}

TEST(Catch, OneHeldOffTheBounceIsNoCatchAndEndsTheRunning) {
    // The ball lands at (-17.2, -57.8). He runs in and settles under it a metre short, and is then moved three metres
    // past it.
    constexpr Vec3 kShortOfTheBounce{-16.4F, 0, -54.87F};
    constexpr Vec3 kPastTheBounce{-17.94F, 0, -60.67F};
    Nets nets;
    Person& fielder = *nets.field().fielders[kFielderCount - 1];
    std::optional<Vec3> settled;
    Vec3 stride{0};
    bool bounced = false;
    std::optional<int> runOffersWhenHeld;
    nets.onStep = [&] {
        if (nets.match().contact() != Contact::Bat) return;
        // He also stands still before he starts, so he counts as settled only after he has left
        // his place by more than half a metre.
        const bool hasRun = groundDistance(fielder.object.position(), kShortOfTheBounce) > 0.5F;
        // Settled means standing exactly where he stood on the step before. He is then moved once,
        // past the bounce, so that the ball can only reach him off the ground.
        if (!settled && hasRun && fielder.object.position() == stride) {
            settled = stride;
            fielder.object.setPosition(kPastTheBounce);
        }
        stride = fielder.object.position();
        bounced = bounced || (settled && nets.match().ballPosition().y < 0.1F);
        // The ball in play being switched off is taken as the moment he holds it. The number of
        // runs offered by then is kept, and must not have grown when the ball ends.
        if (!runOffersWhenHeld && !nets.field().ball->activeSelf()) runOffersWhenHeld = nets.runOffers;
    };
    const BallReport report = loftedToTheLastMan(nets, 250, -3, kShortOfTheBounce);
    ASSERT_TRUE(settled && runOffersWhenHeld) << "he never got under it, or never held it";
    EXPECT_TRUE(bounced);
    EXPECT_NE(report.result.wicketType, WicketType::Caught);
    EXPECT_EQ(nets.runOffers, *runOffersWhenHeld) << "the batsmen were offered another run";
}

TEST(FieldPlacement, OnlyTheFirstFiveSlipsStretchBeforeTheBall) {
    constexpr std::size_t kCordon = 7;
    constexpr std::size_t kStretchers = 5;
    // Which slips stretch may differ from seed to seed, so a single seed could pass by luck.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Nets nets(seed);
        GameController::match.BattingTeamIndex = 0;
        GameController::match.BowlingTeamIndex = 1;
        GameController::match.computerFielderChangeIndex = 12;
        GameController::delivery.StrikerHand = Hand::Right;
        GameController::delivery.BowlerType = BowlingType::Fast;
        // This first ball is only there to put the keeper in place, since the cordon is measured
        // from him. ResetAll below then sets the field again from the altered layout.
        nets.match().BowlNextBall(Side::User, Side::Computer);

        // A packed cordon beside a keeper standing back, squeezed into one of the layouts.
        const Vec3 keeper = nets.field().wicketKeeper->object.position();
        for (std::size_t slip = 0; slip < kCordon; ++slip) {
            const auto step = static_cast<float>(slip);
            // The men stand 0.8 m apart across the field: the first is 1 m from the keeper and the
            // seventh 1 + 0.8 * 6 = 5.8 m.
            nets.field().layouts[11][slip] = keeper + Vec3{-1 - 0.8F * step, 0, -0.3F * step};
        }
        nets.match().ResetAll();

        std::size_t stretching = 0;
        for (std::size_t slip = 0; slip < kCordon; ++slip) {
            const Animator& animator = nets.field().fielders[slip]->animator;
            const bool stretches =
                std::ranges::any_of(clips::kWarmUps, [&](auto clip) { return animator.isPlaying(clip); });
            if (slip >= kStretchers) {
                EXPECT_FALSE(stretches) << "slip " << slip + 1 << ", seed " << seed;
            }
            stretching += stretches ? 1 : 0;
        }
        EXPECT_LE(stretching, kStretchers);
    }
}

TEST(Slips, TheCordonCrouchesForTheBallAndLeavesEachOtherTheirEdges) {
    // The first layout's two slips, and a man wide of them whom only a spinner's keeper, standing up, has close.
    constexpr std::size_t kFirstSlip = 0;
    constexpr std::size_t kSecondSlip = 1;
    constexpr std::size_t kWideMan = 2;
    constexpr Vec3 kWideOfTheSlips{-9, 0, 20};
    using Cordon = std::set<std::size_t>;
    for (const auto& [hand, type, cordon] : {std::tuple{Hand::Right, BowlingType::Fast, Cordon{0, 1}},
                                             {Hand::Right, BowlingType::OffSpin, Cordon{0, 1, 2}},
                                             {Hand::Left, BowlingType::Medium, Cordon{0, 1}},
                                             {Hand::Left, BowlingType::LegSpin, Cordon{0, 1, 2}}}) {
        Nets nets;
        nets.field().layouts[0][kWideMan] = kWideOfTheSlips;
        Cordon crouched;
        Cordon stoodUp;
        nets.onStep = [&] {
            for (std::size_t fielder = 0; fielder < kFielderCount; ++fielder) {
                const Animator& animator = nets.field().fielders[fielder]->animator;
                // The clips are gathered over the whole ball, as the crouch and the standing up
                // come at different times. Both sets must equal the cordon, so whoever crouches
                // also gets up again and nobody else does either.
                if (animator.isPlaying("getReadyInSlip")) crouched.insert(fielder);
                if (animator.isPlaying("backToIdle")) stoodUp.insert(fielder);
            }
        };
        const BallPlan played{
            .batting = Side::User, .bowling = Side::Computer, .type = type, .hand = hand, .swipe = Swipe{200}};
        nets.bowl(played);
        const auto context = testing::Message() << (hand == Hand::Right ? "right" : "left") << "-hander, bowler "
                                                << static_cast<int>(type);
        EXPECT_EQ(crouched, cordon) << context;
        EXPECT_EQ(stoodUp, cordon) << context;

        // An edge along the cordon is the first slip's: the second, though on its line, leaves it to him.
        const std::array<Vec3, kFielderCount> places = placesOfFielders(nets.field());
        sim::FieldAtContact field{.striker = hand};
        // Everyone outside the cordon is sent far down the ground, so that only the slips can
        // answer the edge.
        field.places.fill({0, 0, -60});
        for (const std::size_t slip : cordon) {
            field.places[slip] = places[slip];
            field.inTheSlips[slip] = true;
        }
        const sim::ShotOutcome edge{
            .flight = {.position = {0, 0.8F, 9}, .ballAngle = sim::headingFor(hand, 105), .horizontalSpeed = 24},
            .firstBounceDistance = 19};
        std::vector<std::size_t> reacting;
        for (const sim::Reaction& reaction : SetActiveFielders(edge, field).reactions) {
            reacting.push_back(reaction.fielder);
        }
        EXPECT_THAT(reacting, testing::Contains(kFirstSlip)) << context;
        EXPECT_THAT(reacting, testing::Not(testing::Contains(kSecondSlip))) << context;
    }
}

TEST(Chase, AFielderWhoLeavesTheBallEasesDownTowardIt) {
    // Stride to stride, a fielder who is slowing down loses speed only at a jogger's rate.
    constexpr float kEasingDown = 2.8F;
    constexpr std::size_t kStridesOfSlowing = 5;
    Nets nets;
    Random random(7);
    int pullUps = 0;
    for (int ball = 0; ball < 60; ++ball) {
        // Places and speeds start afresh for each ball, so that nobody is judged on a stride from
        // the ball before.
        std::array<Vec3, kFielderCount> was = placesOfFielders(nets.field());
        std::array<float, kFielderCount> lastSpeed{};
        std::array<std::size_t, kFielderCount> slowing{};
        nets.onStep = [&] {
            const float dt = clock().delta();
            const std::array<Vec3, kFielderCount> now = placesOfFielders(nets.field());
            // While the clock stands still dt is 0; the loop is then skipped, as a speed would
            // need a division by zero.
            for (std::size_t fielder = 0; dt > 0 && fielder < kFielderCount; ++fielder) {
                const float speed = groundDistance(now[fielder], was[fielder]) / dt;
                // Speeds of 1.05 and below are left out, so coming to a halt does not count as
                // easing, and the small margin keeps out rounding between two equal strides.
                const bool easing = speed > 1.05F && speed < lastSpeed[fielder] - 1e-3F;
                slowing[fielder] = easing ? slowing[fielder] + 1 : 0;
                // Five slowing strides in a row are needed before any is judged, so a brief dip is
                // ignored. From the fifth on every stride is checked, but the pull-up is counted
                // only once.
                if (slowing[fielder] >= kStridesOfSlowing) {
                    EXPECT_NEAR((lastSpeed[fielder] - speed) / dt, kEasingDown, 0.3F) << "fielder " << fielder + 1;
                    const Vec3 toBall = sim::onGround(nets.match().ballPosition()) - sim::onGround(was[fielder]);
                    // A product above 0.95 means that he moves within about 18 degrees of the line
                    // to the ball.
                    EXPECT_GT(glm::dot(glm::normalize(toBall), glm::normalize(now[fielder] - was[fielder])), 0.95F);
                    if (slowing[fielder] == kStridesOfSlowing) ++pullUps;
                }
                lastSpeed[fielder] = speed;
            }
            was = now;
        };
        BallPlan plan = anyBall(random);
        plan.batting = Side::User;
        plan.bowling = Side::Computer;
        // Headings from 190 to 350 send the ball down the ground, in front of the bat.
        plan.swipe = Swipe{random.uniform(190, 350), random.chance(0.3F)};
        nets.bowl(plan);
    }
    EXPECT_GT(pullUps, 10);
}

TEST(Staging, TheCeremonyTakesTheFieldFromALiveBall) {
    Nets nets;
    nets.bowl({.spot = Vec2{0, 6}, .swipe = Swipe{200}});
    nets.match().SetCeremonyFielders();
    nets.match().ShowCeremonyCemera();
    nets.match().AnimateCameraToFieldersCelebration();
    // The camera's move is given four seconds to play out before the picture is judged.
    nets.game.run(4);

    const Camera& camera = *nets.field().cameras.main;
    EXPECT_TRUE(camera.active());
    EXPECT_FALSE(nets.field().cameras.leftSide->active());
    for (const Vec3 place : placesOfFielders(nets.field())) {
        EXPECT_NEAR(glm::distance(place, markers::kCeremonyCentre), 2, 1e-3F);
        // Standing in the ring is not enough: each man must also fall inside the picture of the
        // main camera.
        EXPECT_TRUE((Rect{{0, 0}, device().screenSize()}).contains(camera.toScreen(place).value()));
    }
}

}  // namespace
}  // namespace cricket
