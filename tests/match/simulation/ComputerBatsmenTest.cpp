#include <gmock/gmock.h>

#include "Nets.h"
#include "engine/animation/Animator.h"
#include "match/simulation/batting/ShotVariables.h"
#include "match/simulation/field/Markers.h"

namespace cricket {
namespace {

/// Seconds from the start of the computer batsman's stroke to each run that he sets off on.
struct Running {
    std::vector<double> starts;
    float farthestMetres = 0;  ///< That the ball got from the striker before it was booked.
};

/// The stroke that the nets report by name; the leave for any other.
Shot strokeNamed(std::string_view name) {
    for (std::size_t index = 0; index < ShotVariables::optimalShotTable.size(); ++index) {
        if (nameOf(static_cast<Shot>(index)) == name) return static_cast<Shot>(index);
    }
    return Shot::bt6Leave;
}

/// Every layout of the field, as one formation.
void setTheField(Nets& nets, const std::function<Vec3(std::size_t)>& placeOf) {
    for (FieldLayout& layout : nets.field().layouts) {
        for (std::size_t fielder = 0; fielder < kFielderCount; ++fielder) layout[fielder] = placeOf(fielder);
    }
}

std::vector<std::pair<BallReport, Running>> computerBats(Nets& nets, int balls) {
    Random random{3};
    std::vector<std::pair<BallReport, Running>> played;
    for (int ball = 0; ball < balls; ++ball) {
        std::optional<double> swungAt;
        Running running;
        bool wasRunning = false;
        nets.onStep = [&] {
            const std::string_view clip = clipOf(strokeNamed(nets.match().shotPlayed()));
            if (!swungAt && nets.field().batsman->animator.isPlaying(clip)) swungAt = clock().now();
            const bool isRunning = nets.field().runner->animator.isPlaying("run");
            if (isRunning && !wasRunning) running.starts.push_back(clock().now() - swungAt.value_or(0));
            wasRunning = isRunning;
        };
        const BallReport report = nets.bowl({.batting = Side::Computer,
                                             .bowling = Side::User,
                                             .spot = Vec2{random.uniform(-0.3F, 0.3F), random.uniform(4, 9)}});
        for (const Vec3 at : report.path) {
            running.farthestMetres = std::max(running.farthestMetres, groundDistance(at, markers::stump1Crease));
        }
        if (report.contact == Contact::Bat) played.emplace_back(report, running);
    }
    return played;
}

TEST(ComputerRunning, SetsOffASecondIntoTheStrokeWhenNobodyIsNearTheBallAndNotWhenSomeoneIs) {
    constexpr double kSecondsToJudge = 1;
    constexpr double kStep = kStepSeconds + 1e-6;
    {
        // Everyone stands behind the keeper: whatever is hit in front is run, one run after another.
        Nets nets;
        setTheField(nets, [](std::size_t fielder) { return Vec3{static_cast<float>(fielder) - 4, 0, 86}; });
        int runAgain = 0;
        for (const auto& [ball, running] : computerBats(nets, 30)) {
            if (isDefensive(strokeNamed(ball.shot))) continue;
            ASSERT_FALSE(running.starts.empty()) << ball.shot;
            EXPECT_GT(running.starts.front(), kSecondsToJudge) << ball.shot;
            EXPECT_LE(running.starts.front(), kSecondsToJudge + 2 * kStep) << ball.shot;
            runAgain += running.starts.size() > 1 ? 1 : 0;
        }
        EXPECT_GT(runAgain, 10);
    }
    // A ring of fielders twelve metres out: a ball that they stop is never run, unless it was in the air to be caught.
    Nets nets;
    setTheField(nets, [](std::size_t fielder) {
        constexpr float kRingMetres = 12;
        const float heading = glm::radians(40.F * static_cast<float>(fielder));
        return markers::stump1Crease + kRingMetres * Vec3{std::cos(heading), 0, std::sin(heading)};
    });
    int stopped = 0;
    for (const auto& [ball, running] : computerBats(nets, 150)) {
        if (running.farthestMetres > 20 || ball.result.isWicket == 1) continue;
        ++stopped;
        EXPECT_THAT(running.starts, testing::IsEmpty()) << ball.shot;
    }
    EXPECT_GT(stopped, 10);
}

TEST(ComputerBatsmen, LoseConfidenceWhenBeatenByAShareThatShrinksWithTheOvers) {
    constexpr float kConfidence = 5;  // What the nets give every batsman before the ball.
    constexpr float kStepDown = 1.5F;
    for (const auto& [overs, stepDown, confidence] : {std::tuple{5, kStepDown, kConfidence - kStepDown * 2 / 5},
                                                      {10, kStepDown, kConfidence - kStepDown},
                                                      {20, kStepDown, kConfidence - kStepDown / 2},
                                                      {3, 10.F, 0.F}}) {
        Nets nets;
        GameController::match.totalOvers = overs;
        GameController::match.BattingTeamIndex = 1;
        GameController::striker().ConfidenceDec = stepDown;
        const BallReport beaten = nets.bowl({.batting = Side::Computer, .bowling = Side::User, .spot = Vec2{0.8F, 5}});
        ASSERT_EQ(beaten.contact, Contact::None) << overs << " overs";
        EXPECT_FLOAT_EQ(GameController::striker().ConfidenceVal, confidence) << overs << " overs";
    }

    // The user's own batsman plays on his nerve, not on a figure.
    Nets nets;
    int beaten = 0;
    for (int ball = 0; ball < 30; ++ball) {
        GameController::match.BattingTeamIndex = 0;
        GameController::striker().ConfidenceDec = kStepDown;
        if (nets.bowl({.batting = Side::User, .bowling = Side::Computer}).contact != Contact::None) continue;
        ++beaten;
        EXPECT_EQ(GameController::striker().ConfidenceVal, kConfidence);
    }
    EXPECT_GT(beaten, 0);
}

}  // namespace
}  // namespace cricket
