/*
 * Checks the bowler's three run-ups, fast, medium and spin, against the places and frames expected
 * of each. Every test runs once for each RunUp, and the fixture picks the clip by its kind. The
 * release frame is read from the clip's last event, so the order of events is tested as well.
 */
#include "Sampled.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using namespace human;

constexpr float kReleaseHeight = 2.2F;
// The least a no-ball may overstep by and still have to show.
constexpr float kSmallestOverstep = 0.25F;

/// Places are in the bowler's model space.
struct RunUp {
    // Becomes part of the clips' names and of the test's, so it must be letters and digits.
    std::string kind;
    float landingFrame;
    float slowMotionFrame;
    float creaseZ;
    float releaseX;
    Vec3 doublesPlace;
};

class BowlingClips : public testing::TestWithParam<RunUp> {
protected:
    TestEngine engine;
    std::shared_ptr<const ClipLibrary> library = humanClips("bowler");
    // Must stay above `runUp`, as members are initialised in the order they are declared.
    const RunUp& expected = GetParam();
    const Clip& runUp = clipNamed(*library, "Drovane_" + expected.kind + "PaceBowling01");

    float releaseFrame() const { return runUp.events().back().seconds * kClipFramesPerSecond; }
};

TEST_P(BowlingClips, EventsComeInOrderWithTheReleaseAfterTheFrontFootChecks) {
    // An assertion that stops the test, because the lines below index the events.
    ASSERT_EQ(runUp.events().size(), 3U);
    EXPECT_EQ(runUp.events()[0].name, "TriggerCameraZoom");
    EXPECT_EQ(runUp.events()[1].name, "FreezeTheBowlingSpot");
    EXPECT_EQ(runUp.events()[2].name, "ReleaseTheBall");
    // More than a whole step later, so that the two can't fall in the same step.
    EXPECT_GT(releaseFrame(), expected.slowMotionFrame + kStepSeconds * kClipFramesPerSecond);
}

TEST_P(BowlingClips, TheFrontHeelLandsJustBehindTheLineSoThatAnOverstepShows) {
    // Still in the air two frames before, so the foot comes down here and doesn't slide in.
    EXPECT_GT(Sampled(runUp, expected.landingFrame - 2).heel(LeftFoot).y, 0.05);
    const Vec3 heel = Sampled(runUp, expected.landingFrame).heel(LeftFoot);
    EXPECT_NEAR(heel.y, 0, 0.01);
    EXPECT_LT(heel.z, expected.creaseZ);
    // For the fast bowler's crease at 16.3, the heel must land between 16.15 and 16.3: behind the
    // line, yet clearly over it when moved on by 0.25.
    EXPECT_GT(heel.z + kSmallestOverstep, expected.creaseZ + 0.1);
}

TEST_P(BowlingClips, TheBallLeavesAStraightArmAtTheReleasePoint) {
    const Sampled bowler(runUp, releaseFrame());
    EXPECT_LT(glm::distance(bowler.joint(Ball), Vec3(expected.releaseX, kReleaseHeight, expected.creaseZ)), 0.1);
    // Shoulder to wrist at 97% of the arm's full length leaves almost no bend in the elbow.
    EXPECT_GT(glm::distance(bowler.joint(RightHand), bowler.joint(RightUpperArm)),
              0.97 * (kUpperArmLength + kForearmLength));
}

TEST_P(BowlingClips, HeRunsFromHisMarkToHisDoubleWithoutAJump) {
    // Starts from the idle's pose, so the first comparison covers the join between the two clips.
    Vec3 pelvis = Sampled(clipNamed(*library, "Drovane_" + expected.kind + "Idle"), 0).joint(Pelvis);
    for (float frame = 0; frame <= lastFrameOf(runUp); ++frame) {
        const Vec3 next = Sampled(runUp, frame).joint(Pelvis);
        EXPECT_LT(glm::distance(pelvis, next), 0.4) << frame;
        pelvis = next;
    }
    EXPECT_LT(groundDistance(pelvis, expected.doublesPlace), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Each, BowlingClips,
                         testing::Values(RunUp{"fast", 78, 84, 16.3F, -0.05F, {-0.63F, 0, 21.7F}},
                                         RunUp{"medium", 156, 166, 3.68F, 0.2F, {0.18F, 0, 6.37F}},
                                         RunUp{"spin", 156, 166, -2.8F, 0.66F, {0.5F, 0, -1.87F}}),
                         [](const auto& runUp) { return runUp.param.kind; });

}  // namespace
}  // namespace cricket
