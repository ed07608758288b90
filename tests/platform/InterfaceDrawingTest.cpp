/*
 * Draws small widget trees offscreen and checks the pixels that come out. Each test adds widgets
 * over a black background, draws, and then either reads single points or measures the extent of
 * one pure colour. Canvas units are half a pixel here, while points in a picture are whole pixels
 * counted from the bottom left. A changed widget shows only in the next draw, so a Picture that
 * was kept still holds the earlier state.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "platform/Picture.h"

namespace cricket {
namespace {

constexpr Vec2 kMiddle{320, 180};

class InterfaceDrawing : public DrawingTest {
protected:
    InterfaceDrawing() {
        // Added first and so drawn beneath the rest, it makes an uncovered pixel black.
        root.add<Panel>(stretched(), PanelStyle{.fill = kBlack});
        // A red square with a green stripe, 40 by 20, whose lower edge lies on the middle line.
        // Being off centre, the stripe tells an upright picture from one upside down.
        game.platform.resources.replaced["flag.svg"] =
            R"(<svg width="80" height="80"><rect width="80" height="80" fill="#f00"/>
            <rect x="20" y="20" width="40" height="20" fill="#0f0"/></svg>)";
    }

    /// 100 pixels square, in the middle of the screen.
    template <class T, class... Args>
    T& addSquare(Args&&... args) {
        return root.add<T>(centred(Vec2{0}, {200, 200}), std::forward<Args>(args)...);
    }

    // Initialised after the base class has set the size of the screen, and before the constructor
    // above adds the background to it.
    Widget& root = game.scene().add<Canvas>("Canvas").root();
};

TEST_F(InterfaceDrawing, AFilledImageShowsItsShareFromItsSide) {
    auto& image = addSquare<Image>(nullptr, kRed);
    image.setFill(0.25F);
    // Given in pixels from the middle. A quarter of the 100 pixel square is a strip 25 wide, or,
    // filled radially, the upper right quadrant.
    const std::pair<FillFrom, Rect> cases[] = {{FillFrom::Left, {{-50, -50}, {-25, 50}}},
                                               {FillFrom::Right, {{25, -50}, {50, 50}}},
                                               {FillFrom::Bottom, {{-50, -50}, {50, -25}}},
                                               {FillFrom::Top, {{-50, 25}, {50, 50}}},
                                               {FillFrom::Radial, {{0, 0}, {50, 50}}}};
    for (const auto& [from, expected] : cases) {
        image.fillFrom = from;
        const Rect shown = draw().extentOf(kRed);
        EXPECT_EQ(shown.min - kMiddle, expected.min) << static_cast<int>(from);
        EXPECT_EQ(shown.max - kMiddle, expected.max) << static_cast<int>(from);
    }
}

TEST_F(InterfaceDrawing, ADrawingIsUprightAndSharpHoweverItIsFitted) {
    auto& image = root.add<Image>(centred(Vec2{0}, {320, 160}), loadTexture("flag.svg"));
    // The box is 160 by 80 pixels and the picture 80 by 80. Contain draws it at its own size,
    // Stretch doubles the width alone, and Cover doubles both and crops, so the 40 by 20 stripe
    // becomes 40 by 20, 80 by 20 and 80 by 40.
    for (const auto& [fit, size] :
         {std::pair{ImageFit::Contain, Vec2{40, 20}}, {ImageFit::Stretch, {80, 20}}, {ImageFit::Cover, {80, 40}}}) {
        image.fit = fit;
        const Rect stripe = draw().extentOf(kGreen);
        EXPECT_EQ(stripe.size(), size) << static_cast<int>(fit);
        // Upside down, the stripe would hang below the middle line instead of standing on it.
        EXPECT_EQ(stripe.min.y, kMiddle.y);
    }
}

TEST_F(InterfaceDrawing, ANineSliceKeepsItsBorder) {
    addSquare<Image>(loadTexture("flag.svg")).sliceBorder = 20;
    // The border takes 20 units, or 10 pixels, at either side. The middle part, just as wide as
    // the stripe, gets the remaining 80 of the 100 pixels.
    EXPECT_NEAR(draw().extentOf(kGreen).size().x, 80, 5) << "stretched whole, the stripe would be 50 wide";
}

TEST_F(InterfaceDrawing, AMissingPictureIsBlankAndReportedOnce) {
    addSquare<Image>(loadTexture("nowhere.svg"));
    EXPECT_THAT(draw().at(kMiddle), LooksLike(kBlack));
    // A second frame with the same missing picture must not add a second warning.
    draw();
    EXPECT_EQ(game.warnings.size(), 1U);
}

TEST_F(InterfaceDrawing, APanelHasItsCornersLeanBorderAndGradient) {
    auto& panel = addSquare<Panel>(
        PanelStyle{.fill = kRed, .fillEnd = kBlue, .cornerRadius = 40, .borderWidth = 8, .border = kGreen});
    const Picture upright = draw();
    // The radius of 40 units is 20 pixels, so the corner's arc is centred 30 pixels out each way.
    // This point is about 25 from that centre, hence outside the panel.
    EXPECT_THAT(upright.at(kMiddle + Vec2{48, 48}), LooksLike(kBlack));
    EXPECT_THAT(upright.at(kMiddle + Vec2{48, 0}), LooksLike(kGreen));
    // 25 pixels above the middle is a quarter of the way down from the top, where the gradient
    // starts with red.
    EXPECT_THAT(upright.at(kMiddle + Vec2{0, 25}), LooksLike(mix(kRed, kBlue, 0.25F)));

    panel.style = {.fill = kRed, .slant = 0.5F};
    // An upright panel would end 50 pixels from the middle, so red at 65 shows that the top leans
    // to the right.
    EXPECT_THAT(draw().at(kMiddle + Vec2{65, 45}), LooksLike(kRed));
}

TEST_F(InterfaceDrawing, AGroupFadesTurnsAndClipsItsChildren) {
    auto& group = addSquare<Widget>();
    // Reaches from the group's middle to 100 pixels right of it, half of that outside the group.
    // The quarter turn points it upwards, so its top is at 100 unclipped and at 50 clipped.
    group.add<Panel>(centred({100, 0}, {200, 40}), PanelStyle{.fill = kRed});
    group.alpha = 0.5F;
    group.rotation = 90;
    const Color faded = mix(kBlack, kRed, 0.5F);
    EXPECT_EQ(draw().extentOf(faded).max, kMiddle + Vec2(10, 100));
    group.clipsChildren = true;
    EXPECT_EQ(draw().extentOf(faded).max, kMiddle + Vec2(10, 50));
}

TEST_F(InterfaceDrawing, AButtonLooksPressedAndDisabled) {
    auto& button = addSquare<Button>("Play");
    button.add<Panel>(stretched(), PanelStyle{.fill = kRed});
    game.engine().post(MouseEvent{PointerAction::Down, kMiddle});
    // The posted press takes effect in a step, which must therefore come before the draw.
    game.step();
    const Picture pressed = draw();
    EXPECT_LT(pressed.at(kMiddle).r, 0.9F);
    // The edge of the button at rest is 50 pixels out, so black at 49 means that it has shrunk.
    EXPECT_THAT(pressed.at(kMiddle + Vec2{49, 0}), LooksLike(kBlack));

    button.setInteractable(false);
    const Color disabled = draw().at(kMiddle);
    EXPECT_GT(disabled.r, 0.1F);
    // Equal red and green from a pure red panel mean that the colour has been drained to grey.
    EXPECT_EQ(disabled.r, disabled.g);
}

TEST_F(InterfaceDrawing, TextIsCentredByItsCapitalsAndColouredByItsTags) {
    root.add<Label>(stretched(), "H<color=#00FF00>H</color>",
                    TextStyle{.font = Font::Display, .size = 200, .color = kRed, .rich = true});
    const Picture picture = draw();
    const Rect first = picture.extentOf(kRed);
    const Rect second = picture.extentOf(kGreen);
    EXPECT_NEAR(first.size().y, 70, 2);
    EXPECT_NEAR(first.centre().y, kMiddle.y, 1);
    EXPECT_LT(first.max.x, second.min.x);
    // Both letters together are centred, so the tags between them take up no room.
    EXPECT_NEAR((first.min.x + second.max.x) / 2, kMiddle.x, 1.5);
}

TEST_F(InterfaceDrawing, BatchingSavesDrawCallsButNeverChangesWhatCoversWhat) {
    for (int row = 0; row < 10; ++row) {
        root.add<Panel>(centred({-400, 60 * row - 270}, {200, 50}), PanelStyle{.fill = kBlue, .cornerRadius = 8})
            .add<Label>(stretched(), "Row", TextStyle{});
    }
    // The rows stand 60 units apart and are 50 high, so they don't overlap, and the ten panels and
    // ten labels can be grouped without changing the picture.
    EXPECT_EQ(view.draw().drawCalls, 3);

    addSquare<Label>("HIDDEN", TextStyle{.size = 50, .color = kRed});
    // Proves that the text can be seen at first; otherwise its absence below would prove nothing.
    ASSERT_NE(draw().extentOf(kRed).size(), Vec2{0});
    // Styled like the rows, this panel would slip beneath the text if it were batched with them
    // regardless of order.
    addSquare<Panel>(PanelStyle{.fill = kBlue, .cornerRadius = 8});
    EXPECT_EQ(draw().extentOf(kRed).size(), Vec2{0});
}

TEST_F(InterfaceDrawing, TextStillShowsAfterMoreGlyphsThanTheAtlasHolds) {
    auto& label = root.add<Label>(centred(Vec2{0}, Vec2{0}), "MWQOGD", TextStyle{.color = kRed});
    // Fifty sizes of six wide letters ask for 300 large glyphs. The loop counts in the label's own
    // style and leaves it at 500 units, or 250 pixels, for the letter measured below.
    for (label.style.size = 400; label.style.size < 500; label.style.size += 2) view.draw();
    label.setText("I");
    EXPECT_NEAR(draw().extentOf(kRed).size().y, 182, 3);
}

}  // namespace
}  // namespace cricket
