/*
 * Bowls balls in the nets and checks that a replay is only a picture: it follows the path of the
 * live ball and changes nothing in what is booked. The booking test plays one plan three times
 * under one seed, so that showing or skipping the replay is the only difference between the runs.
 * The last test steps the rewinder by hand on a bare object.
 */
#include "Nets.h"
#include "engine/animation/Animator.h"
#include "match/simulation/field/Markers.h"
#include "match/simulation/replay/RewindTime.h"

namespace cricket {
namespace {

float distanceToPath(Vec3 point, const std::vector<Vec3>& path) {
    // A path of fewer than two points has no legs and gives back this 1000, which fails the
    // caller's limit of 0.5.
    float nearest = 1000;
    for (std::size_t index = 1; index < path.size(); ++index) {
        const Vec3 from = path[index - 1];
        const Vec3 leg = path[index] - from;
        // Clamping keeps the nearest point on the leg: for a leg from z 0 to z 2 and a point at z
        // 3, 6 / 4 = 1.5 is cut to 1, the leg's end. The floor of 1e-9 avoids a division by zero
        // where two places coincide.
        const float along = clamp01(glm::dot(point - from, leg) / std::max(glm::dot(leg, leg), 1e-9F));
        nearest = std::min(nearest, glm::distance(point, from + leg * along));
    }
    return nearest;
}

TEST(Replay, FollowsTheLiveBallAndBooksNothingAgain) {
    Nets nets;
    Random random{11};
    for (int index = 0; index < 60; ++index) {
        const BallReport live = nets.bowl(anyBall(random));
        if (live.contact != Contact::Bat) continue;
        const std::vector<Vec3> replayed = nets.watchReplay();
        ASSERT_FALSE(replayed.empty());
        for (std::size_t step = 0; step < replayed.size(); step += 5) {
            const Vec3 point = replayed[step];
            if (groundDistance(point, markers::groundCenterPoint) > markers::groundRadius) break;
            ASSERT_LT(distanceToPath(point, live.path), 0.5F) << "ball " << index << ", step " << step;
        }
    }
}

TEST(Replay, WatchedSkippedOrNotShownTheSameBallIsBooked) {
    int heldForAReplay = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random random{seed};
        BallPlan plan = anyBall(random);
        plan.overstep = seed % 2 == 0;
        const auto play = [&](bool shown, bool skipped) {
            Nets nets{seed};
            GameController::delivery.canShowReplay = shown;
            nets.skipsReplays = skipped;
            const BallReport ball = nets.bowl(plan);
            EXPECT_EQ(ball.postings, 1) << "seed " << seed;
            // Summed over the three plays of each seed, so that the check after the loop proves
            // replays really came up.
            heldForAReplay += nets.replaysShown;
            return std::tuple{ball.result, ball.wide, ball.contact, nets.match().lineFreeHit()};
        };
        const auto unseen = play(false, false);
        EXPECT_EQ(play(true, false), unseen) << "seed " << seed;
        EXPECT_EQ(play(true, true), unseen) << "seed " << seed;
    }
    EXPECT_GT(heldForAReplay, 10);
}

TEST(Replay, RewindTimeRocksTheBallBackAndForthWithTheBat) {
    TestEngine game;
    SceneObject& ball = game.scene().create("Ball");
    sim::RewindTime rewind{ball};
    for (const float z : {1.F, 2.F, 3.F}) {
        ball.setZ(z);
        rewind.step();
    }

    ClipState stroke;
    rewind.StartRewind(stroke);
    // The place at each turn is shown twice, once in each direction: 3, 2, 1, then 1, 2, 3, then 3
    // again. These seven steps hold two turns, the count checked below.
    for (const auto& [z, speed] : {std::pair{3, -1}, {2, -1}, {1, -1}, {1, 1}, {2, 1}, {3, 1}, {3, -1}}) {
        rewind.step();
        EXPECT_EQ(ball.position().z, z);
        EXPECT_EQ(stroke.speed, speed);
    }
    EXPECT_EQ(rewind.count(), 2);
}

}  // namespace
}  // namespace cricket
