/*
 * Checks two timed pieces of the shell, an effect that removes itself and the bar shown while the
 * next scene loads. Both are put in a TestEngine scene, taken through chosen spans of time, and
 * judged by what the scene then holds.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frontend/shell/DestroyWithTime.h"
#include "frontend/shell/LoadingPanel.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

/// Sees the bar as the frame will show it, after the step's sequences.
class BarWatch : public Component {
public:
    BarWatch(const Image& bar, float& fill) : bar_(bar), fill_(fill) {}

private:
    void lateUpdate() override { fill_ = bar_.fill(); }

    const Image& bar_;
    float& fill_;
};

TEST(Shell, APassingEffectGoesFiveSecondsAfterItAppears) {
    TestEngine game;
    // Held by handle because the object is destroyed during the test; the handle then reads as
    // false, where a reference would dangle.
    const Handle<DestroyWithTime> effect{&game.scene().add<DestroyWithTime>("Sparkle")};
    game.run(4.9);
    EXPECT_TRUE(effect);
    game.run(0.2);
    EXPECT_FALSE(effect);
}

TEST(Shell, TheLoadingBarIsFullWhenTheSceneMayStart) {
    TestEngine game;
    scenes().registerScene("Menu", [](Scene&) {});
    scenes().registerScene("Ground", [](Scene&) {});
    scenes().load("Menu");
    // The step lets Menu become the active scene, which has to happen before the bar is added to
    // it.
    game.step();
    Image& bar = game.scene().add<Canvas>("Page").root().add<Image>(Placement{}, TextureRef{});
    clock().setTimeScale(0.5F);
    // Starts at a fill the bar never shows, so the 0 expected later proves that the watch has run.
    float shown = -1;
    game.scene().add<BarWatch>("Watch", bar, shown);
    game.scene().add<Component>("Loader").start(loadSceneBehind(bar, "Ground"));

    // Three seconds of game time, which at half speed are six.
    game.run(5.9);
    EXPECT_EQ(game.scene().name(), "Menu");
    EXPECT_EQ(shown, 0);

    std::vector<float> fills;
    const bool started = game.runUntil([&] {
        // Notes changes only. `shown` is a local, so the last fill can still be read once Ground
        // has replaced the scene that held the bar.
        if (fills.empty() || fills.back() != shown) fills.push_back(shown);
        return game.scene().name() == "Ground";
    });
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(fills.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(fills));
}

}  // namespace
}  // namespace cricket
