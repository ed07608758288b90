/*
 * Tests the text format of the clips by reading small scripts from memory and sampling the figures
 * they produce. The scripts cover placing and mirroring, planted feet, the flow through keys,
 * gaits and reaching for a ball. The last test feeds in faulty scripts and checks what the errors
 * say.
 */
#include <gmock/gmock.h>

#include "Sampled.h"

namespace cricket {
namespace {

using namespace human;

// Stands in for the file system with one file. Any other name comes back as not found, which is
// how the lost include below fails.
std::shared_ptr<const ClipLibrary> read(const std::string& text) {
    return readHumanClips("test.clips", [&](const std::string& name) {
        return name == "test.clips" ? std::optional(text) : std::nullopt;
    });
}

// Reports where the point actually was when the match fails.
MATCHER_P2(IsWithin, metres, place, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, place) <= metres;
}

TEST(ClipFormat, PosesArePlacedAndMirrored) {
    const auto library = read(R"(
        pose pointing  rhand .3 1.4 .4  lfoot -.2 0 .3
        clip plain  key 0 10 pointing
        clip "turned round"  at 2 5 90  play 0 ~plain)");

    EXPECT_THAT(Sampled(clipNamed(*library, "plain"), 5).palm(RightHand), IsWithin(0.002, Vec3(0.3, 1.4, 0.4)));
    const Sampled turned(clipNamed(*library, "turned round"), 5);
    // The right hand at (0.3, 1.4, 0.4) mirrors to a left one at x = -0.3. The turn by 90 degrees
    // takes that to (0.4, 1.4, 0.3), and the move by 2 and 5 to (2.4, 1.4, 5.3).
    EXPECT_THAT(turned.palm(LeftHand), IsWithin(0.002, Vec3(2.4, 1.4, 5.3)));
    EXPECT_THAT(turned.joint(RightFoot), IsWithin(0.002, Vec3(2.3, kAnkleHeight, 4.8)));
}

TEST(ClipFormat, AFootStaysPlantedUntilItsStepAndThenClearsTheGround) {
    const auto library = read("clip step  key 0 lfoot -.1 0 0  key 10 hips 0 .8 .2  key 20 lfoot -.1 0 .6");
    const Clip& step = clipNamed(*library, "step");

    // Key 10 moves the hips but doesn't mention the foot, so the foot must hold its place until
    // then, even as the body passes over it.
    for (float frame : {3.F, 7.F, 10.F}) {
        EXPECT_THAT(Sampled(step, frame).joint(LeftFoot), IsWithin(0.002, Vec3(-0.1, kAnkleHeight, 0)));
    }
    // Both keys have the foot on the ground, so the lift halfway comes from the format.
    EXPECT_GT(Sampled(step, 15).toe(LeftFoot).y, 0.05);
}

TEST(ClipFormat, MotionFlowsThroughAKeyAndHandsSwingInArcs) {
    const auto library = read("clip raise  key 0 rarm 0 -.6 0  key 10 rarm 0 0 .6  key 20 rarm 0 .6 0");
    const Clip& raise = clipNamed(*library, "raise");

    // A hand that came to rest at the key would hardly move in the frame around it.
    EXPECT_GT(Sampled(raise, 10.5).palm(RightHand).y - Sampled(raise, 9.5).palm(RightHand).y, 0.04);
    const Sampled halfway(raise, 5);
    // On a straight line from below the shoulder to in front of it, the hand would pass about 0.42
    // from the shoulder; on an arc it keeps its 0.6.
    EXPECT_NEAR(glm::distance(halfway.palm(RightHand), halfway.joint(RightUpperArm)), 0.6, 0.002);
}

TEST(ClipFormat, StridesMatchTheSpeed) {
    const auto library = read(R"(
        clip walk  loop  gait 0 24 steps 2 speed 1.5
        clip sprint  loop  gait 0 14 steps 2 speed 7
        clip travel  gait 0 40 steps 4 from 1 0 to 1 8 gather 2)");

    struct Case {
        const char* clip;
        float footfall;
        float groundSpeed;
    };
    // The footfall is the end of the first step: 24 frames in 2 steps give 12, and 40 in 4 give
    // 10.
    for (const auto& [name, footfall, groundSpeed] : {Case{"walk", 12, 1.5}, {"sprint", 7, 7}, {"travel", 10, 0}}) {
        const Clip& clip = clipNamed(*library, name);
        const Vec3 moved = Sampled(clip, footfall + 1).toe(RightFoot) - Sampled(clip, footfall).toe(RightFoot);
        // A gait on the spot slides its planted foot back at the ground's speed. The one that
        // travels moves the body instead, so its foot must stay still.
        EXPECT_THAT(moved, IsWithin(0.01, Vec3(0, 0, -groundSpeed * frameToSeconds(1)))) << name;
    }
    EXPECT_NEAR(Sampled(clipNamed(*library, "travel"), 40).joint(Pelvis).z, 8, 0.01);
}

TEST(ClipFormat, HandsGoToANearBallAndOnlyStretchTowardAFarOne) {
    const auto library = read("clip take  reach hands 0 6 8 16  key 0 16 hands 0 1.2 .35");
    const Clip& take = clipNamed(*library, "take");
    const auto hands = [&](float frame, Vec3 ball) {
        const Sampled figure(take, frame, ball);
        return (figure.palm(LeftHand) + figure.palm(RightHand)) / 2.F;
    };

    const Vec3 near{0.35, 0.95, 0.35};
    // By frame 6 the hands are on the ball, and by 16 they are back at their keyed place.
    EXPECT_THAT(hands(6, near), IsWithin(0.03, near));
    EXPECT_THAT(hands(16, near), IsWithin(0.002, Vec3(0, 1.2, 0.35)));
    // The ball is at x = 4: the hands leave the body's middle for it but stop at an arm's reach.
    EXPECT_THAT(hands(6, {4, 1.2, 0.35}).x, testing::AllOf(testing::Gt(0.6), testing::Lt(1.0)));
}

TEST(ClipFormat, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[]{
        {"clip a\n key 0 5 stanse", "test.clips:2: 'stanse' is no keyword"},
        {"pose a\n\n hips 0 1 chest 0", "test.clips:3: expected a number"},
        {"clip a key 5 head 0", "'a' has no key at frame 0"},
        {"clip a key 0 head 0", "'a' has no length"},
        {"clip a loop frames 4 key 0 9 head 0", "beyond the end of its loop"},
        {"clip a key 0 5 head 0 clip a", "'a' is defined twice"},
        {"clip a play 0 b", "no phrase or clip 'b'"},
        {"clip a reach bat 5 4 6 9", "out of order"},
        {"clip a gait 0 10 steps 0", "a gait needs"},
        {"clip a key 0 lfoot 0 0", "ends too soon"},
        {"include lost.clips", "lost.clips: no such clip file"},
    };
    // Only a part of each message is compared. The line breaks in the first two scripts matter, as
    // blank lines count toward the reported number.
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { read(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace cricket
