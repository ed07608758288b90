/*
 * Checks the life cycle of scenes and components: the order of calls, lookups, destruction,
 * loading and loss of focus. Scenes are registered with builder functions that add probes, and the
 * probes' shared diary is compared after stepping the engine. A load request takes effect during a
 * later step, so tests step before they look at the result.
 */
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct Scenes : testing::Test {
    // Declared before the engine and so destroyed after it; probes called during shutdown still
    // have a diary to write to.
    Diary diary;
    TestEngine game;

    void define(const std::string& scene, const std::vector<std::string>& probes) {
        // The builder runs at load time, after define has returned, so it keeps its own copy of
        // the names.
        scenes().registerScene(scene, [this, probes](Scene& built) {
            for (const auto& name : probes) built.add<Probe>(name, diary, name);
        });
    }
};

TEST_F(Scenes, AllComponentsAreCreatedThenEnabledBeforeAnyStarts) {
    define("Ground", {"a", "b"});
    scenes().load("Ground");
    game.step(2);
    // Each phase finishes for both probes before the next one begins.
    EXPECT_THAT(diary, ElementsAre("a create", "b create", "a enable", "b enable", "a sees scene 0", "b sees scene 0",
                                   "a start", "b start", "a update", "b update", "a late", "b late"));
}

TEST_F(Scenes, LookUpFindsOnlyActiveComponentsAndHiddenOnesWaitToStart) {
    SceneObject& holder = game.scene().create("Holder");
    auto& probe = holder.addChild("Child").add<Probe>(diary, "a");
    EXPECT_EQ(scenes().find<Probe>(), &probe);

    // Hidden before the first step, the probe has been enabled but not started; its start comes
    // once, after it is shown again.
    holder.setActive(false);
    game.step();
    EXPECT_EQ(scenes().find<Probe>(), nullptr);
    holder.setActive(true);
    game.step();
    EXPECT_THAT(diary, ElementsAre("a create", "a enable", "a disable", "a enable", "a start", "a update", "a late"));
}

TEST_F(Scenes, HandlesReadAsNullOnceAnObjectDestroysItself) {
    SceneObject& parent = game.scene().create("Parent");
    auto& probe = parent.addChild("Child").add<Probe>(diary, "a");
    const Handle<Probe> handle{probe};
    probe.whenUpdated = [&] {
        parent.destroy();
        // The handle is already null inside the probe's own update, while the disable and destroy
        // calls come afterwards and no late update follows.
        EXPECT_FALSE(handle);
    };
    game.step(2);
    EXPECT_THAT(diary, ElementsAre("a create", "a enable", "a start", "a update", "a disable", "a destroy"));
}

TEST_F(Scenes, ALoadReplacesAllButWhatIsKept) {
    define("Menu", {"page", "music"});
    define("Ground", {});
    define("Ceremony", {"captain"});
    // Build indices follow the order of registration: Menu is 0, Ground 1.
    scenes().load(0);
    game.step();
    game.scene().find("music")->keepAcrossScenes();

    scenes().load("Ground");
    game.step();
    EXPECT_THAT(diary, Contains("page destroy"));
    EXPECT_THAT(diary, Contains("music sees scene 1"));

    scenes().load("Ceremony", LoadMode::Additive);
    game.step();
    EXPECT_EQ(game.scene().name(), "Ground");
    // The kept music and the added captain; an additive load leaves Ground as the main scene.
    EXPECT_EQ(scenes().findAll<Probe>().size(), 2U);
    scenes().load("Menu");
    game.step();
    // A normal load also clears out scenes that were added, but the music kept earlier survives
    // again.
    EXPECT_THAT(diary, Contains("captain destroy"));
    EXPECT_THAT(diary, Not(Contains("music destroy")));

    scenes().load("Nowhere");
    EXPECT_EQ(game.takeErrors().size(), 1U);
}

TEST_F(Scenes, AHeldLoadWaitsAtNinetyPerCent) {
    define("Ground", {});
    const auto load = scenes().loadAsync("Ground");
    // Must be set before the next step, or the scene could become active at once.
    load->allowActivation = false;
    game.run(1);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_NE(game.scene().name(), "Ground");

    load->allowActivation = true;
    game.step();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(game.scene().name(), "Ground");
}

TEST_F(Scenes, LosingTheFocusPausesTheAppAndLetsGoOfTheKeys) {
    game.scene().add<Probe>("a", diary, "a");
    game.engine().post(KeyEvent{Key::Left, true});
    // The key press has to be taken in first, or there would be nothing to release when the focus
    // goes.
    game.step();
    game.engine().post(FocusEvent{false});
    game.engine().post(FocusEvent{false});
    game.step();
    // Two identical focus events give one pause, and the key counts as released although no
    // release was posted.
    EXPECT_THAT(diary, Contains("a paused").Times(1));
    EXPECT_TRUE(input().keyReleased(Key::Left));
}

}  // namespace
}  // namespace cricket
