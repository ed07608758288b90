/*
 * Steps a ball's flight by hand and compares it with the forecast, then checks the computer's
 * choice of spot, the bowler picked in the challenge modes and the quota of edges. The flight
 * tests need only a Delivery, from which FindBowlingParameters makes the Flight. The other tests
 * build a Nets first and write to the shared state of GameController after it, so the settings
 * they depend on are made last.
 */
#include "Nets.h"
#include "match/simulation/batting/Edges.h"
#include "match/simulation/bowling/ComputerBowling.h"
#include "support/Near.h"

namespace cricket::sim {
namespace {

TEST(Flight, LandsOnTheSpotAndCrossesTheCreaseWhereForecastAtAnyStepLength) {
    for (const float swing : {0.F, -1.5F}) {
        // One coarse and one very fine step must give the same landing and crossing to within a
        // centimetre, so that neither depends on the frame rate.
        for (const float step : {1 / 60.F, 1 / 2000.F}) {
            const Delivery delivery{.origin = {-0.7F, 0, -8.8F},
                                    .spot = {0.3F, 0, 5},
                                    .bowlingSpeed = 8,
                                    .swingValue = swing,
                                    .spinValue = 3};
            Flight flight = FindBowlingParameters(delivery);
            Vec3 pitched{0};
            // The loop stops at z 8, past the spot at z 5, so the ball has already bounced and
            // only the last 0.8 m up to 8.8 is left to predictDelivery.
            while (flight.position.z < 8) {
                flight.advance(step, [&](Flight& landed) {
                    pitched = landed.position;
                    bounceOffThePitch(landed, delivery);
                });
            }
            EXPECT_TRUE(near(pitched, {0.3F, 0.05F, 5}, 0.01F));
            EXPECT_NEAR(predictDelivery(flight, delivery, 8.8F).x, delivery.xAtCreaseLine(), 0.01F);
        }
    }
}

bool isFinite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

TEST(Flight, StaysRealWhateverTheSpotAndTheTurn) {
    const Vec3 release{0, 0, -8.8F};
    struct Case {
        Vec3 spot;
        float spin;
        bool fullToss;
    };
    // At the bowler's feet, square of him, turned square off the pitch, and a full toss from nowhere.
    for (const Case& each :
         {Case{release, 0, false}, Case{{3, 0, -8.8F}, 0, false}, Case{{0, 0, 5}, 90, false},
          Case{{0, 0, 5}, -90, false}, Case{{0.2F, 0, -8.8F}, 0, true}, Case{{0, 0, 10}, 90, true}}) {
        const Delivery delivery{.origin = release,
                                .spot = each.spot,
                                .bowlingSpeed = 6,
                                .spinValue = each.spin,
                                .IsFullTossBall = each.fullToss};
        const Flight flight = FindBowlingParameters(delivery);
        EXPECT_TRUE(isFinite(flight.position) && std::isfinite(flight.arc.degreesPerSecond));
        EXPECT_TRUE(std::isfinite(delivery.xAtCreaseLine()) && std::isfinite(delivery.xAtStumps()));
        EXPECT_TRUE(std::isfinite(delivery.ballHeightAtStump()));
        EXPECT_TRUE(isFinite(predictDelivery(flight, delivery, 10)));
    }
}

TEST(ComputerBowling, TriesOneYorkerAnOverAtMostEvenAcrossARestart) {
    Nets nets;
    Random random{1};
    int overs = 0;
    for (int over = 0; over < 100; ++over) {
        ComputerBowling::NewOver();
        int yorkers = 0;
        // A new ComputerBowling is made for each ball, so the yorker already tried has to be
        // remembered outside the object; NewOver above is what allows another.
        for (int ball = 0; ball < 8; ++ball) yorkers += ComputerBowling{}.chooseSpot({}, random) == Vec3{0, 0, 9};
        EXPECT_LE(yorkers, 1);
        overs += yorkers;
    }
    // Without this lower bound the test would pass if no yorker were ever bowled.
    EXPECT_GT(overs, 50);
}

TEST(Bowling, TheChallengeModesChooseTheirOwnBowler) {
    Nets nets;
    GameController::setup.PlayModeSelected = PlayMode::SuperOver;
    GameController::levels.LevelId = 3;
    nets.bowl({});
    EXPECT_EQ(nets.match().currentBowlerType(), BowlerKind::Spin);

    GameController::setup.PlayModeSelected = PlayMode::SuperChase;
    preferences().setString("CTBowler", "medium");
    nets.bowl({});
    EXPECT_EQ(nets.match().currentBowlerType(), BowlerKind::Medium);

    GameController::setup.PlayModeSelected = PlayMode::Practice;
    EXPECT_EQ(nets.bowl({.spot = Vec2{0.7F, 8}}).result, BallResult{}) << "nothing is wide in practice";
}

TEST(Edges, AMatchHasItsQuota) {
    for (const auto& [mode, quota] : {std::pair{PlayMode::QuickPlay, 4}, {PlayMode::TestMatch, 2}}) {
        Nets nets;
        GameController::setup.PlayModeSelected = mode;
        int edges = 0;
        // Each call may use up one edge, so of a hundred chances exactly the quota succeeds and
        // the rest are refused.
        for (int chance = 0; chance < 100; ++chance) edges += CanProduceEdge() ? 1 : 0;
        EXPECT_EQ(edges, quota);
    }
}

}  // namespace
}  // namespace cricket::sim
