/*
 * Holds the batsman's clips to the numbers that the match is played by. The strokes come from the
 * shot table, each with the place and frame at which its bat should meet the ball, and are sampled
 * with and without a ball to bend to. Other tests cover the joins between clips, the frames in
 * which he is out of his ground, the leave and the bat run in. Apart from the turn into a run,
 * which needs a live Animator, they pose a figure directly at a given frame.
 */
#include <vector>

#include "Sampled.h"
#include "engine/animation/Animator.h"
#include "match/simulation/batting/ShotVariables.h"
#include "match/simulation/field/Markers.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using namespace human;

// In the striker's model space the popping crease is x = 0 and the bowler is toward -x.
constexpr float kReleaseToCrease = markers::RHBatsmanInitPos.z - markers::kReleaseZ;
// The model's z runs across the pitch, which is the world's x.
constexpr float kMiddleStumpZ = markers::RHBatsmanInitPos.x;
/// Any deeper and he would tread on his stumps: such a stroke waits here with its blade in line.
constexpr float kDeepestContactX = markers::kLatestBatContactZ - markers::RHBatsmanInitPos.z;

// Refers to a clip of the fixture's library, so it mustn't outlive the test.
struct Stroke {
    const Clip& clip;
    float contactX;
    float contactFrame;
};

class BattingClips : public testing::Test {
protected:
    const Clip& clip(std::string_view name) const { return clipNamed(*library, name); }

    // One stroke for each shot in the table, and a second where the shot plays a clip other than
    // the one its entry names. Both must meet the ball at the same place and frame.
    std::vector<Stroke> strokes() const {
        std::vector<Stroke> all;
        for (std::size_t index = 0; index < ShotVariables::optimalShotTable.size(); ++index) {
            const auto shot = static_cast<Shot>(index);
            const ShotEntry& entry = ShotVariables::of(shot);
            // The table measures from the release, the model from the crease: a length 1 m short
            // of the crease gives x = -1. Lengths beyond the deepest contact are brought back to
            // it.
            const float x = std::min(entry.optimalShotLength - kReleaseToCrease, kDeepestContactX);
            all.push_back({clip(entry.name), x, entry.optimalShotFrame});
            if (clipOf(shot) != entry.name) all.push_back({clip(clipOf(shot)), x, entry.optimalShotFrame});
        }
        return all;
    }

    TestEngine engine;
    std::shared_ptr<const ClipLibrary> library = humanClips("batsman");
};

/// How far the ball passes from the middle of the blade's length, seen from the bowler's end.
float missedBy(const Sampled& batsman, Vec3 ball) {
    // Drops x, the way the ball travels, so that only the miss across and in height is left.
    const auto facing = [](Vec3 place) { return Vec2{place.z, place.y}; };
    const Vec2 top = facing(batsman.downBat(kGripToShoulder));
    const Vec2 blade = facing(batsman.batToe()) - top;
    // The nearest point is kept between the shoulder and the toe of the bat. A ball 0.05 under the
    // toe of an upright bat is thus missed by 0.05, not by 0.
    return glm::distance(facing(ball),
                         top + blade * clamp01(glm::dot(facing(ball) - top, blade) / glm::dot(blade, blade)));
}

// One toe, heel or the toe of the bat is enough, if it is lower than 3 cm and behind the crease.
// On the line, at x = 0, is still out.
bool isInHisGround(const Sampled& batsman) {
    constexpr float kGrounded = 0.03F;
    return std::ranges::any_of(std::array{batsman.toe(LeftFoot), batsman.heel(LeftFoot), batsman.toe(RightFoot),
                                          batsman.heel(RightFoot), batsman.batToe()},
                               [](Vec3 point) { return point.x > 0 && point.y < kGrounded; });
}

// Sampled without a ball, so this holds the clip itself to the table, before any bending.
TEST_F(BattingClips, EveryStrokeHasItsBatAtItsLengthOnItsFrame) {
    for (const auto& [clip, contactX, contactFrame] : strokes()) {
        EXPECT_NEAR(Sampled(clip, contactFrame).sweetSpot().x, contactX, 0.03) << clip.name();
    }
}

TEST_F(BattingClips, EveryStrokeBendsToABallNearTheStumpsAndMissesOneOutOfReach) {
    for (const auto& [clip, contactX, contactFrame] : strokes()) {
        for (float height : {0.1F, 0.7F, 1.3F}) {
            // In line with the middle stump, and 0.55 to one side of it.
            for (float line : {kMiddleStumpZ, kMiddleStumpZ + 0.55F}) {
                const Vec3 ball{contactX, height, line};
                const Sampled batsman(clip, contactFrame, ball);
                EXPECT_LT(missedBy(batsman, ball), 0.06) << clip.name() << " at " << height << ", " << line;
                // Looser than the 0.03 for the unbent stroke, as bending may carry the bat a
                // little along the pitch.
                EXPECT_NEAR(batsman.sweetSpot().x, contactX, 0.15) << clip.name();
            }
        }
        // The counterpart: the bend must have a limit, or he would hit balls that he can't reach.
        const Vec3 wide{contactX, 0.7F, 2.6F};
        EXPECT_GT(missedBy(Sampled(clip, contactFrame, wide), wide), 0.3) << clip.name();
    }
}

TEST_F(BattingClips, BothHandsStayOnTheHandleThroughTheSwingHoweverItIsBent) {
    for (const auto& [clip, contactX, contactFrame] : strokes()) {
        // One ball low and far to one side, the other high and on the opposite side, to pull the
        // arms both ways.
        for (const Vec3 ball : {Vec3{0, 0.1F, 2}, Vec3{0, 1.3F, -0.5F}}) {
            float worst = 0;
            // Half frames catch hands that part between whole ones, and two frames more cover the
            // start of the follow-through.
            for (float frame = 0; frame <= contactFrame + 2; frame += 0.5F) {
                const Sampled batsman(clip, frame, ball);
                worst = std::max({worst, glm::distance(batsman.palm(LeftHand), batsman.downBat(0)),
                                  glm::distance(batsman.palm(RightHand), batsman.downBat(kGripToBottomHand))});
            }
            EXPECT_LT(worst, 0.02) << clip.name();
        }
    }
}

// A ball is given here too, so the bend must have gone by the first and last frames. Otherwise he
// would jump when the stance gives way to the stroke, or the stroke to the idle.
TEST_F(BattingClips, EveryStrokeStartsFromTheStanceAndEndsWhereTheIdleBegins) {
    const Sampled stance(clip("Morvesh_BatsmanTapLoop"), 0);
    const Sampled idle(clip("Morvesh_BatsmanIdle"), 0);
    const Vec3 ball{0, 0.9F, 1};
    for (const Stroke& stroke : strokes()) {
        const Sampled first(stroke.clip, 0, ball);
        const Sampled last(stroke.clip, lastFrameOf(stroke.clip), ball);
        for (auto bone : {Pelvis, LeftFoot, RightFoot, Bat}) {
            EXPECT_LT(glm::distance(first.joint(bone), stance.joint(bone)), 0.01) << stroke.clip.name();
            EXPECT_LT(glm::distance(last.joint(bone), idle.joint(bone)), 0.01) << stroke.clip.name();
        }
    }
}

TEST_F(BattingClips, HeIsOutOfHisGroundInTheFramesThatStumpingsAreJudgedOn) {
    // He is out from `first` up to but not including `last`, and back by two frames later. For 22
    // and 87, frames 22 to 86 must be out and frame 89 in.
    struct Window {
        const char* clip;
        int first;
        int last;
    };
    // Nobody is out of his crease by frame 3, so the three lofted drives are held to it from frame 6.
    constexpr Window kWindows[]{{"bt6CoverDrive", 22, 87}, {"bt6LegGlance", 16, 83},     {"bt6OffDrive", 16, 67},
                                {"bt6OnDrive", 14, 115},   {"bt6StraightDrive", 17, 81}, {"loftLegSide", 6, 99},
                                {"loftOffSide", 6, 136},   {"loftStraight", 6, 188},     {"frontFootOffDrive", 20, 64}};
    for (const auto& [name, first, last] : kWindows) {
        for (int frame = first; frame < last; ++frame) {
            EXPECT_FALSE(isInHisGround(Sampled(clip(name), static_cast<float>(frame)))) << name << " " << frame;
        }
        EXPECT_TRUE(isInHisGround(Sampled(clip(name), static_cast<float>(last + 2)))) << name;
    }
    // The return to the crease is pinned from both sides: still out at 7.5, in by 9.
    EXPECT_FALSE(isInHisGround(Sampled(clip("ReturnToCrease2"), 7.5F)));
    EXPECT_TRUE(isInHisGround(Sampled(clip("ReturnToCrease2"), 9)));
}

TEST_F(BattingClips, EitherHanderTurnsFromHisStrokeIntoARunWithoutAJump) {
    for (float hand : {1.F, -1.F}) {
        SceneObject& batsman = engine.scene().create("Batsman");
        // A left-hander is the same model mirrored in x. With yaws of 270 and 90, the model's -x,
        // toward the bowler, points down the world's -z for both.
        batsman.setLocalScale({hand, 1, 1});
        batsman.setYaw(180 + 90 * hand);
        auto& animator = batsman.add<Animator>(library);
        animator.play("bt6OnDrive");
        engine.run(1.2);

        const Vec3 headBefore = animator.bonePosition(Head);
        animator.turnInto("run", 180);
        // Checked before any time passes: the turn itself must leave the head where it was.
        EXPECT_LT(glm::distance(animator.bonePosition(Head), headBefore), 0.001);
        engine.run(0.4);
        // Once the run has taken over, the hips must be above the object's own position again, and
        // the head ahead of it, toward -z.
        EXPECT_LT(groundDistance(animator.bonePosition(Pelvis), batsman.position()), 0.05);
        EXPECT_LT(animator.bonePosition(Head).z, 0);
    }
}

TEST_F(BattingClips, TheLeaveKeepsTheBatAboveAnyBall) {
    for (float frame = 12; frame <= 30; ++frame) {
        const Sampled batsman(clip("bt6Leave"), frame);
        // The bat is straight, so if its grip and its toe are both above 1.5, the whole of it is.
        EXPECT_GT(std::min(batsman.downBat(0).y, batsman.batToe().y), 1.5);
    }
}

TEST_F(BattingClips, TheBatIsRunInAlongTheGround) {
    for (float frame = 7; frame <= 14; ++frame) {
        const Vec3 toe = Sampled(clip("reachTheCrease"), frame).batToe();
        EXPECT_NEAR(toe.z, 1.45, 0.1) << frame;
        // Close to the ground on either side of it, as the bat slides.
        EXPECT_NEAR(toe.y, 0, 0.08) << frame;
    }
}

}  // namespace
}  // namespace cricket
