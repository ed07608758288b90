/*
 * Checks what one engine step does and in what order, how frames of any length are cut into steps,
 * when preferences reach the store, and that random numbers repeat for a seed. Events are posted
 * first and take effect only when a step runs. Preferences set during a step are committed
 * together at its end, which is why the storage tests step before they look at the store or
 * restart. The headless platform's store and device show what was saved and what the user was
 * told.
 */
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Particles.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using testing::ElementsAre;

// Leaves the pose untouched, so an animator can run its events on a skeleton without bones.
class StillClip final : public Clip {
public:
    using Clip::Clip;
    void sample(float, const std::optional<Vec3>&, Pose&) const override {}
};

TEST(Step, RunsItsPartsInOrderAndCommitsOnceAtTheEnd) {
    Diary diary;
    TestEngine game;
    // Each callback also sets a preference under its own name and checks that nothing is committed
    // yet. The four names make the four stored values expected below. A callback that ran again in
    // a later step would find a commit already made and fail.
    const auto note = [&](const char* what) {
        diary.emplace_back(what);
        preferences().setInt(what, 1);
        EXPECT_EQ(game.platform.store.commits, 0);
    };
    auto library = std::make_shared<ClipLibrary>(Skeleton{{}});
    // The event sits at time 0, so the first step already reaches it.
    library->add(std::make_unique<StillClip>(Clip::Info{"runUp", 1, false, {{0, "release"}}}));
    auto& animator = game.scene().add<Animator>("Bowler", library);
    animator.onEvent = [&](std::string_view) { note("event"); };
    animator.play("runUp");
    auto& probe = game.scene().add<Probe>("a", diary, "a");
    probe.play(tween::chain().call([&] { note("tween"); }));
    probe.after(0, [&] { note("call"); });
    game.scene().add<Canvas>("Hud").root().add<Button>(Placement{}, "bowl").onPress = [&] { note("input"); };

    // Drops what was written during the set-up, so that the diary holds one step only.
    diary.clear();
    game.engine().post(MouseEvent{PointerAction::Down, {10, 10}});
    game.step();
    EXPECT_THAT(diary, ElementsAre("input", "a start", "a update", "call", "tween", "event", "a late"));
    EXPECT_EQ(game.platform.store.values.size(), 4U);
    game.step(3);
    EXPECT_EQ(game.platform.store.commits, 1);
}

TEST(Step, InputLandsInTheSameStepAtAnyFrameRate) {
    // With 60 steps a second, the 31st covers 0.500 to 0.517, so the press belongs to it at each
    // frame rate.
    constexpr double kPressedAt = 0.508;
    for (const int framesPerSecond : {8, 25, 60, 144}) {
        Diary diary;
        TestEngine game;
        std::int64_t seenIn = 0;
        game.scene().add<Probe>("a", diary, "a").whenUpdated = [&] {
            if (input().keyPressed(Key::S)) seenIn = clock().frame();
        };
        const double frame = 1.0 / framesPerSecond;
        for (int i = 0; i < framesPerSecond; ++i) {
            const double into = kPressedAt - i * frame;
            // The key is posted in the frame that contains it, with its offset from that frame's
            // start. At 25 frames a second that is frame 12, which starts at 0.48, with an offset
            // of 0.028.
            if (into >= 0 && into < frame) game.engine().post(KeyEvent{Key::S, true}, into);
            game.engine().advance(frame);
        }
        EXPECT_EQ(clock().frame(), 60) << framesPerSecond;
        EXPECT_EQ(seenIn, 31) << framesPerSecond;
    }
}

TEST(Step, ALongStallIsDroppedButNotItsInput) {
    TestEngine game;
    game.engine().post(KeyEvent{Key::S, true}, 29);
    // Thirty seconds would be 1800 steps, but only 15 are run. The key, pressed at 29 seconds,
    // falls in the dropped time and must still arrive.
    EXPECT_EQ(game.engine().advance(30), 15);
    EXPECT_TRUE(input().keyHeld(Key::S));
}

TEST(Step, AFirstTouchIsTheMouseAndAQuickTapIsNeverLost) {
    TestEngine game;
    game.engine().post(TouchEvent{4, PointerAction::Down, {10, 20}});
    game.engine().post(TouchEvent{5, PointerAction::Down, {500, 500}});
    // The release is posted before any step has seen the press. It has to wait for the second
    // step, or the tap would pass unseen. Until then the mouse stays where the finger came down.
    game.engine().post(TouchEvent{4, PointerAction::Up, {30, 20}});
    game.step();
    EXPECT_TRUE(input().mousePressed());
    EXPECT_EQ(input().mousePosition(), Vec2(10, 20));
    EXPECT_EQ(input().touches().size(), 2U);
    game.step();
    EXPECT_TRUE(input().mouseReleased());
    EXPECT_EQ(input().touches().front().delta, Vec2(20, 0));
}

TEST(Storage, AKillLosesOnlyTheStepUnderWay) {
    TestEngine game;
    preferences().setInt("userCoins", 20);
    preferences().setString("tour", "1|2");
    game.step();
    preferences().setInt("userCoins", 0);
    preferences().deleteKey("tour");
    // The coins and the deletion above were never committed by a step, so the restart must bring
    // back the values saved before them.
    game.restart();
    EXPECT_EQ(preferences().getInt("userCoins"), 20);
    EXPECT_EQ(preferences().getString("tour"), "1|2");
    // A key holding text reads as the default when asked for a number.
    EXPECT_EQ(preferences().getInt("tour", -1), -1);
}

TEST(Storage, WhileTheStoreRefusesTheWarningStaysUpAndWhatIsPendingIsTriedAgain) {
    TestEngine game;
    platform::HeadlessDevice& device = game.platform.device;
    game.platform.store.writable = false;
    for (const char* key : {"a", "b"}) {
        preferences().setInt(key, 1);
        game.step();
        EXPECT_FALSE(device.standingNotice.empty()) << "after " << key;
    }
    // A step without changes must not pass for a successful save and take the notice down.
    game.step();
    EXPECT_FALSE(device.standingNotice.empty()) << "with nothing new to save";

    game.platform.store.writable = true;
    constexpr int kStepsInASecond = 60;
    // The retry need not come in the very next step, but it must come within a second.
    for (int step = 0; step < kStepsInASecond; ++step) game.step();
    EXPECT_EQ(game.platform.store.values, (PreferenceMap{{"a", 1}, {"b", 1}})) << "with nothing new, what was pending";
    EXPECT_TRUE(device.standingNotice.empty());
    EXPECT_TRUE(device.toasts.empty());
}

TEST(Storage, ResourcesOutsideTheAssetsReadAsMissing) {
    const TestEngine game;
    EXPECT_TRUE(resources().text("Teams/PremierLeagueTeams.xml"));
    // A missing file, a folder, and a path that leaves the assets and comes back to a file that
    // does exist. The last must be refused for its route.
    for (const char* path : {"nothing.xml", "Teams", "../assets/Teams/PremierLeagueTeams.xml"}) {
        EXPECT_FALSE(resources().text(path)) << path;
    }
}

TEST(Chance, ASeedGivesTheSameNumbersEverywhere) {
    // SplitMix64's first outputs for a seed of 0.
    Random random{0};
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFU);
    EXPECT_EQ(random.range(0, 1000), 0x6E789E6AA1B965F4U % 1000);
    // The top 24 bits of the third output, scaled by 2 to the -24. A float holds 24 bits exactly,
    // so the result is never rounded up to 1.
    EXPECT_EQ(random.uniform(0, 1), 0x06C45D * 0x1p-24F);

    std::set<int> drawn;
    // The upper end is left out, so 2 must not turn up. The seed is fixed, so the 200 draws are
    // the same in each run.
    for (int i = 0; i < 200; ++i) drawn.insert(random.range(-2, 2));
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1));
}

TEST(Chance, LooksNeverChangePlay) {
    TestEngine game{7};
    const auto undisturbed = playRandom().next();
    game.restart(7);
    auto& sparks = game.scene().add<Particles>("Sparks", Particles::Style{});
    sparks.burst();
    // Without any specks, the comparison below would prove nothing about the two kinds of
    // randomness being apart.
    EXPECT_FALSE(sparks.specks().empty());
    EXPECT_EQ(playRandom().next(), undisturbed);
}

}  // namespace
}  // namespace cricket
