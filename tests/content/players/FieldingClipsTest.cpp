/*
 * Samples animation clips for players and umpires at chosen frames and checks where the palms,
 * head, pelvis and ball end up. Most checks build a Still, which looks up a clip for a role,
 * samples it into a pose, converts that to model space and keeps the bones for measuring. For
 * catches, the ball's position goes in as the reach point, and the palms are then measured against
 * that same position. The last test walks through the clips of four roles and looks for the lowest
 * limb joint.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content/motion/HumanBones.h"
#include "content/motion/HumanClips.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

/// A figure held at one frame of a clip.
class Still {
public:
    // A misspelt clip name throws here with the role and name, before the null pointer could be
    // used. Sampling starts from the rest pose, so a bone the clip might not write still has a
    // defined place, and the conversion to model space must come last because it reads the
    // finished pose.
    Still(const std::string& role, const std::string& clipName, float frame, std::optional<Vec3> reach = {}) {
        const auto library = humanClips(role);
        const Clip* clip = library->find(clipName);
        if (!clip) throw std::runtime_error(role + " has no clip " + clipName);
        Pose pose = library->skeleton().restPose();
        clip->sample(frameToSeconds(frame), reach, pose);
        library->skeleton().toModelSpace(pose, bones_);
    }

    Vec3 at(human::Bone bone, Vec3 offset = Vec3{0}) const { return bones_[bone].apply(offset); }
    // The offset is given in the hand bone's own space, so the bone's transform turns it with the
    // wrist before the palm's position is read.
    Vec3 leftPalm() const { return at(human::LeftHand, -kUp * human::kWristToPalm); }
    Vec3 rightPalm() const { return at(human::RightHand, -kUp * human::kWristToPalm); }
    /// From whichever palm is further off.
    float handsTo(Vec3 point) const {
        // Taking the larger distance makes a limit on the result hold for both palms, so a
        // one-handed reach cannot pass.
        return std::max(glm::distance(leftPalm(), point), glm::distance(rightPalm(), point));
    }

private:
    Pose bones_;
};

constexpr float kInTheHandsMetres = 0.2F;

// Each test gets a new fixture, so the engine is built before the test body and lives until after
// it. The clips are reached through humanClips, not through this member.
class FieldingClips : public testing::Test {
    TestEngine game_;
};

TEST_F(FieldingClips, TheKeepersGlovesAreOnTheBallAtEachCatchingFrame) {
    // The two lines are the ball's x, with right positive and left negative. Widest means furthest
    // from the centre, so leftShortCatch runs from -0.3 to -0.8, while centred clips give their
    // two edges.
    const struct {
        const char* clip;
        float frame;
        float nearestLine, widestLine;
    } takes[] = {
        {"chestCatch", 4, -0.3F, 0.3F},
        {"chestCatchAppeal", 7, -0.3F, 0.3F},
        {"spinHipCatch", 4, -0.3F, 0.3F},
        {"spinHipCatchAppeal", 6, -0.3F, 0.3F},
        {"rightShortCatch", 6, 0.3F, 0.8F},
        {"leftShortCatch", 6, -0.3F, -0.8F},
        {"rightSideCatch", 10, 0.8F, 1.2F},
        {"leftSideCatch", 10, -0.8F, -1.2F},
        {"rightCatchAppeal", 11, 0.3F, 1.2F},
        {"spinLeftShortAppeal", 8, -0.3F, -0.8F},
        {"spinLeftAppeal", 12, -0.8F, -1.2F},
        {"diveRightAppeal", 14, 1.2F, 1.75F},
        {"diveCatchLeftAppeal", 16, -1.2F, -1.75F},
        {"extremeRightJump2", 8, 1.2F, 1.75F},
        {"extremeLeftJump", 8, -1.2F, -1.75F},
        {"collectAndStand", 6, -0.3F, 0.3F},
        {"collectStumpAppeal", 6, -0.3F, 0.3F},
    };
    for (const auto& take : takes) {
        for (const float line : {take.nearestLine, take.widestLine}) {
            for (const float height : {0.35F, 0.7F, 1.1F}) {
                // One vector is both the reach and the target. With two lines and three heights,
                // each clip is sampled six times at its catching frame.
                const Vec3 ball{line, height, 0.35F};
                EXPECT_LT(Still("keeper", take.clip, take.frame, ball).handsTo(ball), kInTheHandsMetres)
                    << take.clip << " at " << line << ", " << height;
            }
        }
    }
}

TEST_F(FieldingClips, AFieldersHandsCoverEachCatchsHeightsWheneverTheBallComes) {
    // Neighbouring ranges meet or overlap, so the five clips together leave no gap between 0.05
    // and 2.4. A ball at 1.3, for example, lies within both hipCatch and chestCatch.
    const struct {
        const char* clip;
        float lowest, highest;
    } catches[] = {{"lowCatch", 0.05F, 0.7F},
                   {"hipCatch", 0.2F, 1.33F},
                   {"chestCatch", 1.25F, 1.75F},
                   {"sideCatch", 1.33F, 2.F},
                   {"highCatch", 2.F, 2.4F}};
    for (const auto& take : catches) {
        // The ball may come early or late in the clip, so the hands have to hold the reach at each
        // of these frames.
        for (const float frame : {4.F, 7.F, 10.F}) {
            for (const float height : {take.lowest, take.highest}) {
                const Vec3 ball{0, height, 0.3F};
                EXPECT_LT(Still("fielder", take.clip, frame, ball).handsTo(ball), kInTheHandsMetres)
                    << take.clip << " frame " << frame << " at " << height;
            }
        }
        EXPECT_GT(Still("fielder", take.clip, 23).at(human::Pelvis).y, 0.9F) << take.clip << " is not up to throw";
    }
}

TEST_F(FieldingClips, TheBallIsWhereTheGameLetsGoOfItOrBreaksTheStumps) {
    constexpr Vec3 kBails{0, 0.72F, 0.7F};
    // The tolerance accepts a ball height from 1.85 to 2.15.
    EXPECT_NEAR(Still("fielder", "throw", 7).at(human::Ball).y, 2, 0.15);
    EXPECT_LT(Still("fielder", "runAndFieldForward", 8).at(human::Ball).y, 0.2);
    EXPECT_LT(Still("fielder", "collectAndStump", 9).handsTo(kBails), kInTheHandsMetres);
    EXPECT_LT(Still("keeper", "collectStumpAppeal", 8).handsTo(kBails), kInTheHandsMetres);
}

TEST_F(FieldingClips, TheUmpireHasSignalledBeforeTheGameCutsAway) {
    // Measured against the umpire's own head, so the check still holds if he leans or stands
    // differently in another clip.
    const auto fingerIsUp = [](const Still& umpire) { return umpire.rightPalm().y > umpire.at(human::Head).y + 0.2F; };
    const auto armIsOut = [](const Still& umpire) { return umpire.rightPalm().x > 0.75F; };

    EXPECT_TRUE(fingerIsUp({"umpire", "Out", 24}));
    EXPECT_TRUE(fingerIsUp({"umpire", "Out2_New", 15}));
    EXPECT_TRUE(fingerIsUp({"umpire", "DRS_SorryOut", 15}));
    // This clip gives two signals in turn, so it is read twice: the finger at frame 25 and the
    // outstretched arm at frame 68.
    EXPECT_TRUE(fingerIsUp({"umpire", "OutNoBallFreeHit_New", 25}));
    EXPECT_TRUE(armIsOut({"umpire", "OutNoBallFreeHit_New", 68}));
    EXPECT_TRUE(armIsOut({"umpire", "NoBallFreeHit_New", 26}));
    EXPECT_LT(Still("umpire", "WideBall_New", 25).leftPalm().x, -0.75F);
    // The short wait for a no-ball must not show the start of a free hit that isn't coming.
    EXPECT_FALSE(fingerIsUp({"umpire", "NoBallFreeHit_New", 37.5F}));
}

TEST_F(FieldingClips, NobodySinksIntoTheGround) {
    constexpr float kTurfMetres = -0.03F;
    for (const char* role : {"fielder", "keeper", "umpire", "captain"}) {
        for (const auto& [name, clip] : humanClips(role)->clips()) {
            // Starting from zero means a clip whose joints stay above the ground reports 0 and
            // passes. Only a joint below the ground lowers the figure.
            float lowest = 0;
            for (float frame = 0; frameToSeconds(frame) < clip->length(); frame += 2) {
                const Still still(role, name, frame);
                for (const auto bone : {human::LeftShin, human::RightShin, human::LeftFoot, human::RightFoot,
                                        human::LeftForearm, human::RightForearm, human::LeftHand, human::RightHand}) {
                    // No offset is passed, so this is the height of the joint itself and not of
                    // the skin around it.
                    lowest = std::min(lowest, still.at(bone).y);
                }
            }
            EXPECT_GT(lowest, kTurfMetres) << role << " " << name;
        }
    }
}

}  // namespace
}  // namespace cricket
