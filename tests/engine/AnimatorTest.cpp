/*
 * Tests clip playback on a two-bone skeleton: timing, events, blending and when poses are
 * computed. Test clips move the root at one metre a second, so its position shows directly which
 * clip time was sampled and with what weight. The fixture collects event names, and a shared
 * counter records how often a pose was really computed.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "support/Near.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using testing::ElementsAre;

/// Slides the root a metre a second.
class Slide final : public Clip {
public:
    Slide(Info info, Vec3 direction, int& samples) : Clip(std::move(info)), direction_(direction), samples_(samples) {}

    // Being const does not stop the count, because samples_ is a reference to a counter outside
    // the clip.
    void sample(float seconds, const std::optional<Vec3>&, Pose& pose) const override {
        pose[0].position = direction_ * seconds;
        ++samples_;
    }

private:
    Vec3 direction_;
    int& samples_;
};

struct Clips : testing::Test {
    // Must stay above `animator`, whose initialiser calls library() and binds the clips to this
    // counter.
    int samples = 0;
    std::vector<std::string> events;
    TestEngine game;
    Animator& animator = game.scene().add<Animator>("Bowler", library());

    Clips() {
        animator.onEvent = [this](std::string_view name) { events.emplace_back(name); };
    }

    std::shared_ptr<ClipLibrary> library() {
        auto clips = std::make_shared<ClipLibrary>(Skeleton{{{"root"}, {"hand", 0, {kUp}}}});
        const std::vector<ClipEvent> marks{{0, "set"}, {frameToSeconds(10), "land"}, {frameToSeconds(11), "release"}};
        clips->add(std::make_unique<Slide>(Clip::Info{"runUp", 1, false, marks}, kForward, samples));
        clips->add(std::make_unique<Slide>(Clip::Info{"jog", 1, true, {{0.5F, "stride"}}}, kRight, samples));
        return clips;
    }
    Vec3 root() const { return animator.bonePosition(0); }
};

TEST_F(Clips, AFinishedClipHoldsItsLastPoseAndReportsTimeZero) {
    const ClipState& state = animator.play("runUp");
    game.run(0.4);
    // Frame 10 after 0.4 seconds means 25 frames a second.
    EXPECT_NEAR(state.frame(), 10, 1e-3F);
    game.run(1);
    EXPECT_FALSE(animator.isPlaying("runUp"));
    // The time returns to 0 although the pose stays at the end, so time alone cannot tell a
    // finished clip from one about to start.
    EXPECT_EQ(state.time, 0);
    EXPECT_TRUE(near(root(), kForward));
    EXPECT_EQ(animator.object().position(), Vec3{0});
}

TEST_F(Clips, EventsFireForTheWholeIntervalInEitherDirection) {
    ClipState& state = animator.play("runUp");
    state.speed = 100;
    game.step(2);
    // Exchange also empties the list, so the next check sees only new events.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("set", "land", "release"));

    // Set before play, which must keep the given time and speed: running back from 0.9 passes the
    // marks at 0.44, 0.4 and 0.
    state = {state.clip, 0.9F, -100};
    animator.play("runUp");
    game.step(2);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("release", "land", "set"));
    EXPECT_TRUE(near(root(), Vec3{0}));

    animator.play("jog").speed = 180;
    game.step();
    // A single step passes the mark at 0.5, 1.5 and 2.5 seconds of clip time, and no pass may be
    // lost.
    EXPECT_THAT(events, ElementsAre("stride", "stride", "stride"));
}

TEST_F(Clips, ANegativeTimeStartsLate) {
    // After 0.9 seconds the clip stands at -0.1, so even the event at 0 is still to come; 0.6
    // later it is at 0.5.
    animator.play("runUp").time = -1;
    game.run(0.9);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(near(root(), Vec3{0}));
    game.run(0.6);
    EXPECT_TRUE(near(root(), kForward * 0.5F));
}

TEST_F(Clips, CrossFadesAndQueuesBlendFromThePresentPose) {
    animator.play("jog");
    animator.crossFade("runUp", 0.5F);
    animator.queue("jog");
    game.run(0.25);
    // Halfway through the fade each clip has weight 0.5 and has moved 0.25, which gives 0.125 on
    // each axis.
    EXPECT_TRUE(near(root(), {0.125F, 0, 0.125F}));
    game.run(0.5);
    EXPECT_FALSE(animator.isPlaying("jog"));
    game.run(5);
    EXPECT_TRUE(animator.isPlaying("jog"));
    // The finished run-up must leave nothing behind in the blend.
    EXPECT_EQ(root().z, 0);
}

TEST_F(Clips, PosesAreSampledOnlyWhenABoneIsReadAndCollidersFollowThem) {
    auto& glove = game.scene().add<Collider>("Glove", SphereShape{0.1F});
    glove.object().attachToBone(animator, 1);
    // Mirrors the x axis, so half a second of jogging to the right puts the hand at x = -0.5.
    animator.object().setLocalScale({-1, 1, 1});
    animator.play("jog");
    game.run(0.5);
    EXPECT_EQ(samples, 0);

    EXPECT_TRUE(raycast({-0.5F, 1, -1}, kForward, 2));
    EXPECT_FALSE(raycast({0.5F, 1, -1}, kForward, 2));
    // Both rays are answered from one computed pose.
    EXPECT_EQ(samples, 1);
}

TEST_F(Clips, AMissingClipIsReportedOnce) {
    animator.play("doosra");
    game.step();
    animator.play("doosra");
    EXPECT_EQ(game.takeErrors().size(), 1U);
}

}  // namespace
}  // namespace cricket
