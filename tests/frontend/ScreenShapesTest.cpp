/*
 * Walks from the main page into a match, once by touch on three screen shapes and once by
 * keyboard. The touch walk stops at each page, lets it settle and measures the buttons that can be
 * pressed there. The keyboard walk checks that keys open the same pages and carry a quick match
 * through the toss. Both depend on the order of the pages, since a step only works from the page
 * the step before has reached.
 */
#include <fmt/core.h>

#include "autoplay/gallery/Gallery.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "frontend/FrontEnd.h"

namespace cricket {
namespace {

using ScreenShapes = FrontEnd;

/// 4:3, 16:9 and 20:9, all 720 high.
constexpr Vec2 kShapes[] = {{960, 720}, {1280, 720}, {1600, 720}};

/// Every button a person could press now is a thumb's height, and each lies wholly on the screen.
void expectThumbSized(std::string_view where, Vec2 screen) {
    const std::string shape = fmt::format("{} at {}x{}", where, screen.x, screen.y);
    for (const auto& [name, pixels] : autoplay::shortButtons(screen)) {
        // A non-fatal failure, so one run reports all the short buttons of a page together with
        // the shape they failed on.
        ADD_FAILURE() << name << " is " << pixels << " px tall on " << shape;
    }
    const std::vector<Button*> buttons = ui().pressableButtons();
    // Without this check a page with nothing to press would pass, as both loops would find nothing
    // to complain about.
    EXPECT_FALSE(buttons.empty()) << shape;
    for (const Button* button : buttons) {
        const Rect rect = button->screenRect();
        // Half a pixel is allowed on each side, so rounding in the layout does not count as
        // running off the screen.
        const bool onScreen = rect.min.x >= -0.5F && rect.min.y >= -0.5F && rect.max.x <= screen.x + 0.5F &&
                              rect.max.y <= screen.y + 0.5F;
        EXPECT_TRUE(onScreen) << button->name << " runs off the screen on " << shape;
    }
}

TEST_F(ScreenShapes, EveryButtonFromTheMainPageToThePauseMenuIsAThumbsHeightAndOnTheScreen) {
    for (const Vec2 screen : kShapes) {
        // A new player for each shape starts the walk again from launch at that screen size.
        autoplay::ScriptedPlayer player{screen};
        player.launch();
        // The wait comes before measuring, because a button still moving into place would be
        // judged at a passing position.
        const auto at = [&](std::string_view where, double settleSeconds = 1.3) {
            player.run(settleSeconds);
            expectThumbSized(where, screen);
        };
        at("the main page");
        player.tap({"openSettings"});
        at("the settings");
        player.tap({"settingsBack", "openStore"});
        at("the coin store");
        player.tap({"ticketsTab"});
        at("the ticket store");
        player.tap({"storeBack", "quickPlay"});
        at("the overs page");
        player.tap({"overs1", "oversNext"});
        at("the team page");
        player.tap({"teamNext"});
        at("the playing eleven");
        player.tap({"elevenContinue"});
        player.flipCoin();
        player.callToss(true);
        at("the choice to bat or bowl");
        player.tap({"tossTailsOrBowl"});
        player.runUntil([] { return scenes().active().name() == "Stadium"; });
        // The loop variable is a std::string rather than a const char*, which is what lets the
        // names below be joined with +.
        for (const std::string card : {"battingCard", "bowlingCard"}) {
            player.await(card + "Continue");
            at("the " + card + " as the innings starts");
            player.tap({card + "Continue"});
        }
        player.tap({"pause"});
        player.await("pauseMenu");
        at("the pause menu");
        player.tap({"quit"});
        at("the question whether to quit");
    }
}

TEST_F(ScreenShapes, TheMainPageTheOversAndTheTossAnswerTheirKeys) {
    launch();
    for (const auto& [key, page] : {std::pair{Key::Q, "oversPage"}, {Key::O, "settings"}, {Key::S, "store"}}) {
        hands.type(key);
        run(1.3);
        EXPECT_TRUE(shown(page)) << page;
        backKey();
        run(1.3);
    }
    hands.type(Key::L);
    run(1.3);
    // Either page is accepted, so the test does not depend on how far a league has already got.
    EXPECT_TRUE(shown("oversPage") || shown("leaguePage")) << "the league, by its key";
    backKey();
    run(1.3);
    hands.type(Key::X);
    run(1.3);
    EXPECT_TRUE(shown("popup")) << "the question whether to leave the game";
    backKey();
    run(1.3);

    hands.type(Key::Q);
    run(1.3);
    hands.type(Key::Right);
    run(0.5);
    // The button can be pressed once a number of overs is chosen, so this shows that the arrow
    // made a choice. The three Enter presses that follow lead by way of the team and the eleven to
    // the toss.
    EXPECT_NE(ui().pressableButton("oversNext"), nullptr) << "the right arrow chooses the last card";
    hands.type(Key::Enter);
    run(1.3);
    hands.type(Key::Enter);
    run(1.3);
    hands.type(Key::Enter);
    await("tossSwipeHint");
    run(1.3);
    hands.type(Key::Up);
    await("tossHeadsOrBat");
    run(3);
    EXPECT_TRUE(shown("tossHeadsOrBat") && shown("tossTailsOrBowl")) << "the coin was tossed by the up arrow";
    hands.type(Key::Left);
    run(3);
    // The call may go either way. If tossContinue can be pressed, Enter moves on; otherwise a
    // second Left answers the choice to bat or bowl. Both ways must end in the stadium.
    hands.type(ui().pressableButton("tossContinue") ? Key::Enter : Key::Left);
    runUntil([] { return scenes().active().name() == "Stadium"; });
}

}  // namespace
}  // namespace cricket
