/*
 * Checks the interface from the pointer's side: layout on different screens, which buttons can be
 * clicked, and how scroll views and sliders follow a drag. Each test puts widgets on the fixture's
 * page, posts events in screen pixels with y upward, runs steps, and reads the click count or the
 * widget's state. Positions assume a screen of 1280 by 720, whose centre is 640, 360, except where
 * a test sets another size.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

struct Interface : testing::Test {
    TestEngine game;
    Widget& page = game.scene().add<Canvas>("Page").root().add();
    int clicks = 0;

    Button& addButton(Widget& parent, Placement placement) {
        auto& button = parent.add<Button>(placement, "play");
        button.onClick = [this] { ++clicks; };
        return button;
    }
    // Posts the whole gesture at once. The steps after it leave time for the release, which is not
    // handled in the same step as the press.
    void swipe(Vec2 from, Vec2 to) {
        game.engine().post(MouseEvent{PointerAction::Down, from});
        game.engine().post(MouseEvent{PointerAction::Move, to});
        game.engine().post(MouseEvent{PointerAction::Up, to});
        game.step(3);
    }
};

TEST_F(Interface, ACanvasGrowsToTheScreensShapeWithYUpward) {
    const Button& corner = addButton(page, pinned(anchor::kTopRight, {-10, -20}, {100, 64}));
    // A screen 720 high draws a unit as a pixel from 4:3 to 20:9; only one narrower than 4:3 shrinks the canvas.
    for (const auto& [screen, scale] : {std::pair{Vec2{2400, 1080}, 1.5F},
                                        {Vec2{1024, 768}, 768 / 720.F},
                                        {Vec2{960, 720}, 1.F},
                                        {Vec2{1600, 720}, 1.F},
                                        {Vec2{720, 720}, 0.75F}}) {
        game.platform.device.screen = screen;
        // Called for its effect: the canvases must take on the new screen size before the
        // rectangles are read, as no step runs here.
        ui().canvases();
        // On 2400 by 1080 the scale is 1080 / 720 = 1.5, so the margins of 10 and 20 become 15 and
        // 30 pixels.
        EXPECT_LT(glm::distance(corner.screenRect().max, screen - Vec2{10, 20} * scale), 0.01F);
        EXPECT_LT(glm::distance(corner.screenRect().size(), Vec2{100, 64} * scale), 0.01F);
    }
}

TEST_F(Interface, OnlyAButtonThatAPersonCouldReachIsClicked) {
    addButton(page, centred({0, 0}, {200, 64})).shortcut = Key::Enter;
    Widget& scrim = game.scene().add<Canvas>("Popup", 1).root().add();
    scrim.blocksPointer = true;
    // Tries the pointer and the shortcut together, so a reachable button gives 2 and a blocked one
    // 0. The count is reset for the next try, and the list of pressable buttons must agree with
    // it.
    const auto clicksFromTrying = [&] {
        game.tap({640, 360});
        game.press(Key::Enter);
        EXPECT_EQ(ui().pressableButtons().empty(), clicks == 0);
        return std::exchange(clicks, 0);
    };

    EXPECT_EQ(clicksFromTrying(), 0);
    scrim.hide();
    EXPECT_EQ(clicksFromTrying(), 2);
    page.setInteractable(false);
    EXPECT_EQ(clicksFromTrying(), 0);
    page.setInteractable(true);
    // The press lands on the button but the release does not, so it is no click.
    swipe({640, 360}, {10, 10});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Interface, APressThatRemovesItsButtonStillBelongsToTheInterface) {
    addButton(page, centred({0, 0}, {200, 64})).onPress = [this] { page.clear(); };
    game.engine().post(TouchEvent{0, PointerAction::Down, {640, 360}});
    game.step();
    // The finger is still down where the button was. The touch stays the interface's until it is
    // lifted, though nothing is left under it.
    EXPECT_TRUE(ui().pointerOverInterface());
    game.engine().post(TouchEvent{0, PointerAction::Up, {640, 360}});
    game.step(2);
    EXPECT_FALSE(ui().pointerOverInterface());
    EXPECT_EQ(clicks, 0);
}

TEST_F(Interface, DraggingScrollsAListInsteadOfClickingItsRow) {
    // The view covers y from 260 to 460. Content of 260 in a height of 200 can scroll by 60 at
    // most, so the second swipe, 40 + 140, stops there.
    auto& list = page.add<ScrollView>(centred({0, 0}, {400, 200}), Axis::Vertical);
    list.setContentLength(260);
    addButton(list.content(), alongTop(260));

    swipe({640, 300}, {640, 340});
    EXPECT_FLOAT_EQ(list.offset(), 40);
    swipe({640, 300}, {640, 440});
    EXPECT_FLOAT_EQ(list.offset(), 60);
    // Scrolled by 60, the row reaches up to 520, but the part above 460 is cut off by the view and
    // must not take the tap.
    game.tap({640, 490});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Interface, ASliderFollowsThePointerWithinItsEnds) {
    std::vector<float> values;
    page.add<Slider>(centred({0, 0}, {400, 64}), "volume").onChanged = [&](float value) { values.push_back(value); };
    swipe({540, 360}, {1200, 100});
    // The slider runs from x 440 to 840, so 540 gives 100 / 400 = 0.25. Past the end it holds at
    // 1, even with the pointer far below it, and the release reports nothing more.
    EXPECT_EQ(values, (std::vector{0.25F, 1.F}));
}

}  // namespace
}  // namespace cricket
