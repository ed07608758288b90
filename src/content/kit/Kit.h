#pragma once

#include <string>
#include <string_view>

#include "content/kit/Theme.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace cricket {
class Scene;
}

/// The parts that every layout is built from. Each adds itself to `parent` and is returned for the logic to keep.
namespace cricket::kit {

/// What lies over what, from the bottom. Within a layer, what is built later is on top.
enum class Layer { Hud = 0, Page = 100, Overlay = 200, Popup = 300, Loading = 400, System = 500 };

/// The root of a new canvas: the whole screen, at least 960 x 720.
Widget& canvas(Scene& scene, std::string name, Layer layer);
/// A hidden, named, full-screen holder on a canvas of its own. `dim` is how much it darkens what is behind; above 0
/// it also takes every press.
Widget& screen(Scene& scene, const std::string& name, Layer layer, float dim = 0);
/// A child that covers the part of the screen clear of notches. `parent` must cover the whole screen.
Widget& safeArea(Scene& scene, Widget& parent);

/// Keeps a widget of a fixed width no wider than its parent leaves it, `margin` in from each side, as a squarer
/// screen or a narrowed window asks.
class WidthCap : public Component {
public:
    explicit WidthCap(Widget& widget, float margin = theme::kMargin);

private:
    void update() override;

    Widget& widget_;
    float most_;
    float margin_;
};
void capWidth(Scene& scene, Widget& widget, float margin = theme::kMargin);

/// Draws a widget that holds nothing to press smaller where its parent is narrower than `width`, `margin` in from
/// each side, and at `most` elsewhere. A score strip or a bracket reads as well a little smaller; rearranged it would
/// not.
class ScaleToFit : public Component {
public:
    ScaleToFit(Widget& widget, float width, float margin = 0, float most = 1);

private:
    void update() override;

    Widget& widget_;
    float width_;
    float margin_;
    float most_;
};

Widget& group(Widget& parent, Placement placement = {});
Panel& panel(Widget& parent, Placement placement, const PanelStyle& style = theme::kCard);
Label& label(Widget& parent, Placement placement, std::string text, const TextStyle& style);
/// `path` is an SVG resource; empty leaves the image for the logic to fill.
Image& picture(Widget& parent, Placement placement, const std::string& path, Color tint = kWhite);

/// A slanted accent band with a heading on it.
Label& heading(Widget& parent, Placement placement, std::string text);

struct Badge {
    Panel& plate;
    Label& label;
};
/// A word or a figure on a coloured pill.
Badge badge(Widget& parent, Placement placement, std::string text, Color color = theme::kAccent);

enum class ButtonLook {
    /// The one thing to do next.
    Primary,
    Secondary,
    /// Coins and rewards.
    Gold,
    Good,
    /// Over the play, which shows through.
    Glass,
};

struct ButtonSpec {
    /// What tests and the automatic player know it by.
    std::string name;
    std::string text;
    ButtonLook look = ButtonLook::Primary;
    /// An SVG resource, before the text or alone.
    std::string icon;
    /// Presses it, and is shown on it where there is a keyboard.
    std::optional<Key> key;
};

/// A button whose face the logic can change.
class FaceButton : public Button {
public:
    FaceButton(Placement placement, const ButtonSpec& spec);

    Label& label() { return *label_; }
    Panel& face() { return *face_; }
    void setLook(ButtonLook look);

private:
    Panel* face_;
    Label* label_;
};

/// With only an icon it is round. Give it a fixed height, of `theme::kButtonHeight` or more.
FaceButton& button(Widget& parent, Placement placement, const ButtonSpec& spec);

/// A drawn key, shown only where there is a keyboard. It takes its own size; `centre` is from the parent's `from`.
Widget& keyCap(Widget& parent, Vec2 centre, Key key, Vec2 from = anchor::kCentre);

/// Returns the filling, for `setFill`.
Image& progressBar(Widget& parent, Placement placement, Color color = theme::kAccent);
Slider& slider(Widget& parent, Placement placement, std::string name);

struct Dialog {
    Panel& card;
    Label& title;
    /// Between the title and the buttons.
    Widget& body;
    /// A strip along the bottom, one button high.
    Widget& buttons;
};
/// A card in the middle of `parent`, with its title on a band across the top edge.
Dialog dialog(Widget& parent, Vec2 size, std::string title);

/// Place `index` of `count` equal cells in a row, centred in the parent.
constexpr Placement inRow(int index, int count, Vec2 size, float gap = theme::kGap * 2) {
    return centred({(static_cast<float>(index) - static_cast<float>(count - 1) / 2) * (size.x + gap), 0}, size);
}

/// Place `index` of `count` cells that share the parent's width, `gap` apart and `height` tall, so that a row holds
/// on a narrower screen.
constexpr Placement acrossRow(int index, int count, float height, float gap = theme::kGap) {
    const float share = 1.F / static_cast<float>(count);
    return {.anchorMin = {share * static_cast<float>(index), 0.5F},
            .anchorMax = {share * static_cast<float>(index + 1), 0.5F},
            .size = {-gap, height}};
}

}  // namespace cricket::kit
