#include "content/menus/MenuParts.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

constexpr float kHeaderTop = 16;
constexpr Vec2 kChipSize{140, 48};
constexpr float kChipGap = 8;
constexpr float kTitleLeft = 104;
constexpr float kTitleWidth = 268;
/// Half of the narrowest banner ad, which a squarer screen gets, and the room kept about it.
constexpr float kBannerRoom = 160 + 8;

/// Keeps a page's title clear of the banner ad in the middle of the header.
class TitleFit : public Component {
public:
    TitleFit(Widget& title, const Widget& area) : title_(title), area_(area) { update(); }

private:
    void update() override {
        title_.placement.size.x = std::min(kTitleWidth, area_.size().x / 2 - kBannerRoom - kTitleLeft);
    }

    Widget& title_;
    const Widget& area_;
};

Label& addBalance(Widget& area, float fromRight, Currency currency) {
    PanelStyle pill = kGlass;
    pill.cornerRadius = kChipSize.y;
    Panel& chip = kit::panel(area, pinned(anchor::kTopRight, {-fromRight, -kMargin}, kChipSize), pill);
    kit::picture(chip, pinned(anchor::kLeft, {-6, 0}, Vec2{56}), iconOf(currency));
    Label& amount = kit::label(chip, stretched(56, 0, 20, 0), "",
                               display(32, currency == Currency::Coins ? kGold : kText, Align::Right));
    amount.name = currency == Currency::Coins ? "coins" : "tickets";
    return amount;
}

Widget& addFace(Widget& button, const std::string& text, const PanelStyle& style, Color ink) {
    Panel& face = kit::panel(button, {}, style);
    kit::label(face, stretched(kGap, 0, kGap, 0), text, display(32, ink));
    return face;
}

}  // namespace

std::string art(std::string_view name) {
    return fmt::format("menus/{}.svg", name);
}

std::string iconOf(Currency currency) {
    return art(currency == Currency::Coins ? "coin" : "ticket");
}

Label& named(Label& label, std::string name) {
    label.name = std::move(name);
    return label;
}

Page addPage(Scene& scene, const std::string& name, std::string title, kit::Layer layer) {
    Widget& holder = kit::screen(scene, name, layer, 0.38F);
    addEdgeShade(holder);
    Widget& area = kit::safeArea(scene, holder);
    Button& back = kit::button(area, pinned(anchor::kTopLeft, {kMargin, -kHeaderTop}, Vec2{kButtonHeight}),
                               {.name = name + "Back", .look = kit::ButtonLook::Secondary, .icon = art("left")});
    kit::keyCap(back, {-6, 0}, Key::Escape, anchor::kBottomRight);
    Label& heading = kit::heading(area, pinned(anchor::kTopLeft, {kTitleLeft, -kHeaderTop - 5}, {kTitleWidth, 54}),
                                  std::move(title));
    scene.add<TitleFit>("TitleFit", *heading.parent(), area);
    Widget& body = kit::group(area, centred({0, 8}, kBodySize));
    kit::capWidth(scene, body);
    return {holder, area, heading, back, body};
}

void addEdgeShade(Widget& holder) {
    constexpr float kDepth = 190;
    constexpr Color kDark = kNavy.withAlpha(0.6F);
    constexpr Color kClear = kNavy.withAlpha(0);
    kit::panel(holder, alongTop(kDepth), {.fill = kDark, .fillEnd = kClear});
    kit::panel(holder, alongBottom(kDepth), {.fill = kClear, .fillEnd = kDark});
}

kit::FaceButton& addForwardButton(const Page& page, std::string name, std::string text) {
    return kit::button(page.area, pinned(anchor::kBottomRight, {-kMargin - 4, 22}, kForwardButtonSize),
                       {.name = std::move(name), .text = std::move(text), .key = Key::Enter});
}

Label& addFooterLine(const Page& page, std::string text, float width) {
    const Vec2 offset{-kForwardButtonSize.x - 2 * kMargin - 4, 22};
    return kit::label(page.area, pinned(anchor::kBottomRight, offset, {width, kForwardButtonSize.y}), std::move(text),
                      shadowed(display(32, kText, Align::Right)));
}

WalletLabels addWallet(Widget& area) {
    return {addBalance(area, kMargin + kChipGap + kChipSize.x, Currency::Coins),
            addBalance(area, kMargin, Currency::Tickets)};
}

Image& addShowpiece(Widget& parent, Placement placement, const std::string& path, Color glow) {
    Widget& frame = kit::group(parent, placement);
    kit::picture(frame, stretched(-placement.size.y * 0.3F), art("rays"), glow);
    return kit::picture(frame, {}, path);
}

Toggle addChoice(Widget& parent, Placement placement, std::string name, const std::string& text) {
    return addChoice(parent, placement, std::move(name), text, text);
}

Toggle addChoice(Widget& parent, Placement placement, std::string name, const std::string& on, const std::string& off) {
    constexpr PanelStyle kLit{
        .fill = kWhite, .fillEnd = kTextSoft, .cornerRadius = 7, .slant = kSlant * 0.7F, .shadow = 6};
    constexpr PanelStyle kUnlit{.fill = kNavyLight.withAlpha(0.92F),
                                .fillEnd = kNavyMid.withAlpha(0.92F),
                                .cornerRadius = 7,
                                .slant = kSlant * 0.7F,
                                .borderWidth = 1.5F,
                                .border = kLine};
    auto& button = parent.add<Button>(placement, std::move(name));
    return {button, addFace(button, on, kLit, kNavy), addFace(button, off, kUnlit, kTextSoft)};
}

TeamBadge addTeamBand(Widget& parent, Placement placement) {
    const float height = placement.size.y;
    Panel& plate = kit::panel(
        parent, placement, {.fill = kNavyLight, .fillEnd = kNavyMid, .gradient = Axis::Horizontal, .cornerRadius = 10});
    Image& crest = kit::picture(plate, pinned(anchor::kLeft, {kGap, 0}, Vec2{height - 8}), "");
    return {crest,
            kit::label(plate, stretched(height + 18, 0, kGap, 0), "", display(height * 0.6F, kText, Align::Left)),
            &plate};
}

Answers addAnswers(const kit::Dialog& dialog, const kit::ButtonSpec& first, const kit::ButtonSpec& second) {
    return {kit::button(dialog.buttons, kit::inRow(0, 2, kDialogButtonSize), first),
            kit::button(dialog.buttons, kit::inRow(1, 2, kDialogButtonSize), second)};
}

}  // namespace cricket::content::menus
