/*
 * Makes the widgets that screens are laid out from, styled by the theme. The building functions
 * add a widget to a parent and return it or its useful part, and the larger ones, such as buttons
 * and dialogs, are put together from the small ones, with children added from back to front.
 * Separate components keep some widgets fitted to the window: each applies itself on construction
 * and again on every update, through a reference to a widget that must outlive it.
 */
#include "content/kit/Kit.h"

#include "engine/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace cricket::kit {

using namespace theme;

namespace {

constexpr float kKeyCapHeight = 24;
constexpr float kTitleBandHeight = 60;

/// Keeps a widget's anchors on the safe area as the window or the phone's orientation changes.
class CanvasSafeAreaHandler : public Component {
public:
    explicit CanvasSafeAreaHandler(Widget& area) : area_(area) { ApplySafeArea(); }

private:
    void update() override { ApplySafeArea(); }

    void ApplySafeArea() {
        // The floor of 1 keeps the divisions below defined if the window reports no size, as when
        // it is minimised.
        const Vec2 screen = glm::max(device().screenSize(), Vec2{1});
        const Rect safe = device().safeArea();
        area_.placement.anchorMin = safe.min / screen;
        area_.placement.anchorMax = safe.max / screen;
    }

    Widget& area_;
};

// Gives only colours, border and shadow; setLook puts the button's own corner radius and slant
// back in.
PanelStyle faceOf(ButtonLook look) {
    const auto raised = [](Color top, Color bottom, float edge) {
        return PanelStyle{
            .fill = top, .fillEnd = bottom, .borderWidth = 1.5F, .border = kWhite.withAlpha(edge), .shadow = 6};
    };
    switch (look) {
        case ButtonLook::Primary: return raised(kAccentLight, kAccent.shaded(0.94F), 0.3F);
        case ButtonLook::Secondary: return raised(kNavyLight.shaded(1.2F), kNavyLight.shaded(0.85F), 0.22F);
        case ButtonLook::Gold: return raised(kGold, kGoldDark, 0.45F);
        case ButtonLook::Good: return raised(kGood, kGood.shaded(0.72F), 0.3F);
        case ButtonLook::Glass: break;
    }
    return {.fill = kNavy.withAlpha(0.8F), .borderWidth = 1.5F, .border = kWhite.withAlpha(0.35F)};
}

std::string nameOf(Key key) {
    switch (key) {
        case Key::Up: return "↑";
        case Key::Down: return "↓";
        case Key::Left: return "←";
        case Key::Right: return "→";
        case Key::Space: return "Space";
        case Key::Enter: return "Enter";
        case Key::Escape: return "Esc";
        // Counts on the letters being consecutive in Key: the one two after A gives 'C'. Any key
        // that isn't a letter needs a case above.
        default: return {static_cast<char>('A' + static_cast<int>(key) - static_cast<int>(Key::A))};
    }
}

}  // namespace

Widget& canvas(Scene& scene, std::string name, Layer layer) {
    return scene.add<Canvas>(std::move(name), static_cast<int>(layer)).root();
}

Widget& screen(Scene& scene, const std::string& name, Layer layer, float dim) {
    Widget& root = canvas(scene, name, layer);
    Widget& holder = dim > 0 ? panel(root, {}, flat(kNight.withAlpha(dim))) : group(root);
    holder.name = name;
    holder.blocksPointer = dim > 0;
    holder.hide();
    return holder;
}

Widget& safeArea(Scene& scene, Widget& parent) {
    Widget& area = group(parent);
    scene.add<CanvasSafeAreaHandler>("SafeArea", area);
    return area;
}

// The widget's width at this moment is taken as its full width, so it must be set before; update
// overwrites later changes to it.
WidthCap::WidthCap(Widget& widget, float margin) : widget_(widget), most_(widget.placement.size.x), margin_(margin) {
    update();
}

void WidthCap::update() {
    const Widget* parent = widget_.parent();
    // Starts from the full width each time, so the widget grows back when the parent widens. With
    // a full width of 480 and a margin of 20, a parent of 400 gives 360.
    if (parent) widget_.placement.size.x = std::min(most_, parent->size().x - 2 * margin_);
}

ScaleToFit::ScaleToFit(Widget& widget, float width, float margin, float most)
    : widget_(widget), width_(width), margin_(margin), most_(most) {
    update();
}

void ScaleToFit::update() {
    const Widget* parent = widget_.parent();
    // One factor for both axes keeps the proportions: a width of 900 with a margin of 20 in a
    // parent of 760 gives 720 / 900 = 0.8.
    if (parent) widget_.scale = Vec2{std::min(most_, (parent->size().x - 2 * margin_) / width_)};
}

void capWidth(Scene& scene, Widget& widget, float margin) {
    scene.add<WidthCap>("WidthCap", widget, margin);
}

Widget& group(Widget& parent, Placement placement) {
    return parent.add(placement);
}

Panel& panel(Widget& parent, Placement placement, const PanelStyle& style) {
    return parent.add<Panel>(placement, style);
}

Label& label(Widget& parent, Placement placement, std::string text, const TextStyle& style) {
    return parent.add<Label>(placement, std::move(text), style);
}

Image& picture(Widget& parent, Placement placement, const std::string& path, Color tint) {
    return parent.add<Image>(placement, path.empty() ? nullptr : loadTexture(path), tint);
}

Label& heading(Widget& parent, Placement placement, std::string text) {
    Panel& plate = panel(parent, placement, kAccentBand);
    plate.style.shadow = 8;
    // The thin stripe that trails every band on television.
    panel(plate, alongRight(10, -17), band(kAccentLight));
    return label(plate, stretched(kMargin, 0, kMargin, 0), std::move(text), display(plate.size().y * 0.68F));
}

Badge badge(Widget& parent, Placement placement, std::string text, Color color) {
    Panel& plate = panel(parent, placement, round(color));
    return {plate, label(plate, stretched(4, 0, 4, 0), std::move(text), bold(plate.size().y * 0.54F, inkOn(color)))};
}

FaceButton::FaceButton(Placement placement, const ButtonSpec& spec) : Button(placement, spec.name) {
    // A placement without a positive height falls back to the standard one. Icon, padding and text
    // are all sized from the result: 100 gives an icon of 54 and a padding of 28.
    const float height = placement.size.y > 0 ? placement.size.y : kButtonHeight;
    const bool iconOnly = spec.text.empty() && !spec.icon.empty();
    const float iconSide = height * 0.54F;
    const float padding = height * 0.28F;

    // Added first, to lie behind the icon and the label. Only its shape lasts, since setLook
    // replaces the colours.
    face_ = &panel(*this, {}, iconOnly ? round(kWhite) : PanelStyle{.cornerRadius = 7, .slant = kSlant * 0.7F});
    if (!spec.icon.empty()) {
        picture(*this, iconOnly ? centred({0, 0}, Vec2{iconSide}) : pinned(anchor::kLeft, {padding, 0}, Vec2{iconSide}),
                spec.icon);
    }
    const float left = spec.icon.empty() ? padding : padding + iconSide + 4;
    // Made even when the text is empty, because setLook and label() dereference label_ unchecked.
    // The qualifier is needed because the member label() hides the free function.
    label_ = &kit::label(*this, stretched(left, 0, padding, 0), spec.text, display(std::min(height * 0.53F, 44.F)));
    // Uses both face_ and label_, so it has to come after they are set.
    setLook(spec.look);

    shortcut = spec.key;
    if (spec.key) keyCap(*this, {iconOnly ? -6 : -26, 0}, *spec.key, anchor::kBottomRight);
}

void FaceButton::setLook(ButtonLook look) {
    PanelStyle style = faceOf(look);
    style.cornerRadius = face_->style.cornerRadius;
    style.slant = face_->style.slant;
    face_->style = style;
    label_->setColor(look == ButtonLook::Gold ? kNavy : kText);
}

FaceButton& button(Widget& parent, Placement placement, const ButtonSpec& spec) {
    return parent.add<FaceButton>(placement, spec);
}

Widget& keyCap(Widget& parent, Vec2 centre, Key key, Vec2 from) {
    const std::string name = nameOf(key);
    // Relies on the order of Key: arrows and letters before Space, keys with a written name from
    // Space on.
    const bool word = key >= Key::Space;
    // size() counts bytes, and an arrow takes three in UTF-8, so only the words are measured by
    // it: "Space" gives 14 + 35 = 49.
    const float width = word ? 14 + 7 * static_cast<float>(name.size()) : kKeyCapHeight;
    constexpr PanelStyle kCap{
        .fill = kWhite, .fillEnd = kTextSoft, .cornerRadius = 5, .borderWidth = 1, .border = kNavy};

    Panel& cap = panel(parent, centred(centre, {width, kKeyCapHeight}, from), kCap);
    label(cap, {}, name, bold(word ? 13 : 15, kNavy));
    // Hidden and not left out, so that the caller gets a widget on every device.
    cap.setVisible(!device().info().handheld);
    return cap;
}

Image& progressBar(Widget& parent, Placement placement, Color color) {
    Panel& track = panel(parent, placement,
                         {.fill = kNight.withAlpha(0.8F), .cornerRadius = 4, .borderWidth = 1, .border = kLine});
    Image& filling = picture(track, stretched(3), "", color);
    filling.setFill(0);
    return filling;
}

Slider& slider(Widget& parent, Placement placement, std::string name) {
    auto& control = parent.add<Slider>(placement, std::move(name));
    constexpr Placement kRail{.anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .size = {0, 12}};
    panel(control, kRail, round(kNight));
    Panel& fill = panel(control, kRail, round(kAccent));
    Panel& knob = panel(control, centred({0, 0}, Vec2{36}, anchor::kLeft), round(kWhite));
    knob.style.shadow = 6;
    control.setParts(fill, knob);
    return control;
}

Dialog dialog(Widget& parent, Vec2 size, std::string title) {
    Panel& card = panel(parent, centred({0, -kGap}, size));
    // Keeps presses on the card from reaching what is behind it, even where the screen isn't
    // dimmed.
    card.blocksPointer = true;
    const Vec2 bandSize{std::min(size.x - 4 * kMargin, 480.F), kTitleBandHeight};
    // The band is centred on the card's top edge, so half of it, 30, covers the inside. The body
    // therefore starts kGap below that, and its bottom inset leaves room for the strip of buttons.
    return {card, heading(card, centred({0, 0}, bandSize, anchor::kTop), std::move(title)),
            group(card, stretched(32, kTitleBandHeight / 2 + kGap, 32, kButtonHeight + 40)),
            group(card, alongBottom(kButtonHeight, 28, kMargin))};
}

}  // namespace cricket::kit
