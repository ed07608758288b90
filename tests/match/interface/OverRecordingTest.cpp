/*
 * Checks that a recorded over survives being turned into texts and back, that damaged texts are
 * refused, and that a recorded ball, replayed in small steps, pitches and turns as recorded. The
 * tests share one leg break, so a spell of any length is that ball repeated.
 */
#include "match/interface/trajectory/OverRecording.h"

#include <gtest/gtest.h>

#include "data/save/AutoSave.h"
#include "match/interface/trajectory/ReplayedBall.h"

namespace cricket {
namespace {

constexpr OverRecording::Ball kLegBreak{{91.5F, 20, 2.15F, 14.25F, 0, 4}, BallOutcome::Four, StumpSide::Left};

OverRecording spellOf(std::size_t balls) {
    return {std::vector(balls, kLegBreak), BowlerKind::Spin, Hand::Left};
}

TEST(OverRecording, SurvivesTheSaveUntilTheOverIsComplete) {
    const SavedTrajectory saved = spellOf(2).saved();
    EXPECT_EQ(saved.simulatedBallAngle, "91.5|91.5|");
    EXPECT_EQ(saved.ballScoreData, "four|four|");
    EXPECT_EQ(OverRecording::restored(saved), spellOf(2));

    // A complete over is saved as no balls at all, so it comes back as an empty recording; no
    // value is kept for damaged texts.
    EXPECT_EQ(spellOf(6).saved().noOfBallDataSetted, "0");
    EXPECT_EQ(OverRecording::restored(spellOf(6).saved()), OverRecording{});
}

TEST(OverRecording, RefusesDamagedTexts) {
    // Each damage goes alone into a good save of two balls, so the refusal can be put down to that
    // one text.
    const std::pair<std::string SavedTrajectory::*, const char*> damages[] = {
        {&SavedTrajectory::noOfBallDataSetted, "3"},
        {&SavedTrajectory::noOfBallDataSetted, "-1"},
        {&SavedTrajectory::noOfBallDataSetted, "two"},
        {&SavedTrajectory::simulatedBallAngle, "91|x|"},
        {&SavedTrajectory::simulatedBallSpotLength, "0|0|"},
        {&SavedTrajectory::simulatedBallHorizontalSpeed, "20|0|"},
        {&SavedTrajectory::bowlerSide, "left|"},
        {&SavedTrajectory::currentBowlerType, "underarm"},
    };
    for (const auto& [text, damage] : damages) {
        SavedTrajectory saved = spellOf(2).saved();
        saved.*text = damage;
        EXPECT_EQ(OverRecording::restored(saved), std::nullopt) << damage;
    }
}

TEST(ReplayedBall, PitchesOnItsLengthAndTurns) {
    // At speed 20 a step covers 0.02, which keeps the overshoot at the bounce within the 0.05
    // allowed below.
    constexpr float kStep = 0.001F;
    ReplayedBall ball{kLegBreak, Hand::Left, BowlerKind::Spin, {0, 2.2F, -8.8F}};
    const Vec3 release = ball.position();
    while (ball.bounces() == 0) ball.advance(kStep);
    const Vec3 pitch = ball.position();
    while (!ball.reachedStumps()) ball.advance(kStep);
    const Vec3 offThePitch = ball.position() - pitch;

    EXPECT_FLOAT_EQ(release.x, -0.89F);
    EXPECT_NEAR(groundDistance(release, pitch), 14.25F, 0.05F);
    // The heading is measured from the x axis, so 90 runs along z: the recorded 91.5 plus a turn
    // of 4 gives 95.5.
    EXPECT_NEAR(atan2Deg(offThePitch.z, offThePitch.x), 95.5F, 0.1F);
}

}  // namespace
}  // namespace cricket
