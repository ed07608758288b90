/*
 * Checks that instance() looks afresh for an active component: null while the holder is inactive,
 * found once it is active, and the new scene's own after each load.
 */
#include "data/GenericSingleton.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace cricket {
namespace {

struct Scoreboard : GenericSingleton<Scoreboard> {
    std::string ground;
};

TEST(GenericSingleton, FindsTheActiveOneOfTheLoadedScenesAndNeverAGoneOne) {
    TestEngine game;
    for (const char* ground : {"Stadium", "Nets"}) {
        scenes().registerScene(ground, [ground](Scene& scene) { scene.add<Scoreboard>("Scoreboard").ground = ground; });
    }
    SceneObject& holder = game.scene().create("Holder");
    holder.setActive(false);
    holder.add<Scoreboard>();
    EXPECT_EQ(Scoreboard::instance(), nullptr);
    EXPECT_EQ(Scoreboard::instance(), nullptr) << "a miss is not remembered";
    holder.setActive(true);
    EXPECT_NE(Scoreboard::instance(), nullptr);

    // Each scene's scoreboard carries its ground's name, so a pointer kept from the holder or the
    // previous scene would be noticed.
    for (const char* ground : {"Stadium", "Nets"}) {
        scenes().load(ground);
        game.step();
        ASSERT_NE(Scoreboard::instance(), nullptr) << ground;
        EXPECT_EQ(Scoreboard::instance()->ground, ground);
    }
}

}  // namespace
}  // namespace cricket
