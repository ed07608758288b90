/*
 * Checks work that runs over many steps on behalf of a component: coroutine sequences, delayed and
 * repeating calls, and tweens. The fixture's mark notes the number of the current step, so the
 * tests compare lists of step numbers, at 60 to the second. Callbacks that must not run call FAIL.
 * Work is bound to its owner, and a tween to its target as well, so destroying either one ends it.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "support/Near.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using testing::ElementsAre;
using Frames = std::vector<std::int64_t>;

struct Tasks : testing::Test {
    // The engine is declared first because the owner below is created in its scene.
    TestEngine game;
    Component& owner = game.scene().add<Component>("Owner");
    Frames frames;
    Action mark = [this] { frames.push_back(clock().frame()); };

    Sequence inner() {
        mark();
        co_await seconds(0.5F);
    }
    Sequence outer() {
        mark();
        co_await nextFrame();
        co_await inner();
        mark();
        co_await realSeconds(1);
        mark();
    }
    Sequence leaveTheScene() {
        co_await nextFrame();
        scenes().load("Menu");
        owner.object().destroy();
        // Destroying the owner does not cut the running body short: it goes on to its next wait
        // and is never resumed from there.
        mark();
        co_await nextFrame();
        mark();
    }
};

TEST_F(Tasks, ASequenceRunsAtOnceUpToItsFirstWait) {
    clock().setTimeScale(0.5F);
    const Task task = owner.start(outer());
    EXPECT_THAT(frames, ElementsAre(0));
    game.run(3);
    // At half speed, 0.5 game seconds take 60 steps, from 1 to 61. The real second that follows
    // ignores the time scale and ends at 121.
    EXPECT_THAT(frames, ElementsAre(0, 1, 61, 121));
    EXPECT_FALSE(task.running());
}

TEST_F(Tasks, FrozenTimeHoldsOnlyWhatRunsOnGameTime) {
    clock().setTimeScale(0);
    owner.after(0.1F, [] { FAIL(); });
    owner.play(tween::chain().wait(0.1F).call([] { FAIL(); }));
    owner.afterReal(0.5F, mark);
    owner.play(tween::chain().wait(1).unscaled().onComplete(mark));
    game.run(2);
    EXPECT_THAT(frames, ElementsAre(30, 60));
}

TEST_F(Tasks, ARepeatingCallKeepsTimeUntilItStopsItself) {
    // Declared before it is assigned, so that the callback can refer to it and stop it.
    Task task;
    task = owner.repeat(0, 0.125F, [&] {
        mark();
        if (frames.size() == 5) task.stop();
    });
    game.run(2);
    // An interval of 0.125 is 7.5 steps. Calls are due at 7.5, 15, 22.5 and 30 and run in the
    // first step that reaches them. Counting from the last call instead would drift to 9 and 17.
    EXPECT_THAT(frames, ElementsAre(1, 8, 15, 23, 30));
}

TEST_F(Tasks, WorkDiesWithItsOwnerEvenFromInsideItself) {
    scenes().registerScene("Menu", [](Scene&) {});
    owner.start(leaveTheScene());
    owner.after(0, [] { FAIL(); });
    owner.play(tween::chain().call([] { FAIL(); }));
    game.run(1);
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_EQ(game.scene().name(), "Menu");
}

TEST_F(Tasks, WorkMayStopAndStartOtherWorkWhileItRuns) {
    owner.after(0, [&] {
        owner.stopAllTasks();
        for (int i = 0; i < 100; ++i) owner.after(0, mark);
    });
    owner.after(0, [] { FAIL(); });
    game.step(3);
    // Calls added during step 1 wait for step 2, even with no delay. The parentheses matter:
    // braces would make a list of the two numbers 100 and 2.
    EXPECT_EQ(frames, Frames(100, 2));
}

TEST_F(Tasks, AChainStartsEachTweenFromWhereTheLastLeftOff) {
    Image bar{{}, nullptr};
    owner.play(tween::chain()
                   .then(tween::moveX(bar, 100, 1).ease(Ease::Linear))
                   .with(tween::fill(bar, 0, 0.5F))
                   .call(mark)
                   .wait(1)
                   .then(tween::moveX(bar, 0, 1).ease(Ease::Linear))
                   .onComplete(mark));
    game.run(0.5);
    EXPECT_NEAR(bar.position().x, 50, 0.01F);
    EXPECT_EQ(bar.fill(), 0);
    // Now at 2.75 seconds. The way back began at 2, from the 100 reached by then, so three
    // quarters of it leave 25. Had its start been read when the chain was built, the bar would sit
    // at 0.
    game.run(2.25);
    EXPECT_NEAR(bar.position().x, 25, 0.01F);
    game.run(1);
    EXPECT_THAT(frames, ElementsAre(60, 180));
}

TEST_F(Tasks, ATweenLoopsPausesAndEndsWithItsTarget) {
    SceneObject& coin = game.scene().create("Coin");
    Task task = owner.play(tween::move(coin, kUp, 1).ease(Ease::Linear).loops(kForever, LoopMode::Yoyo));
    game.run(1.25);
    task.pause();
    game.run(1);
    // After 1.25 seconds the coin has gone up 1 and come back 0.25. The paused second adds
    // nothing, and the next one takes it to 2.25, a quarter of the way up again.
    EXPECT_TRUE(near(coin.position(), {0, 0.75F, 0}));
    task.resume();
    game.run(1);
    EXPECT_TRUE(near(coin.position(), {0, 0.25F, 0}));

    stopTweensOf(coin);
    EXPECT_FALSE(task.running());
    task = owner.play(tween::jump(coin, kRight, 2, 1).onComplete([] { FAIL(); }));
    // The owner lives on, so it is the target's end that stops this tween, and without calling
    // onComplete.
    coin.destroy();
    game.run(2);
    EXPECT_FALSE(task.running());
}

}  // namespace
}  // namespace cricket
