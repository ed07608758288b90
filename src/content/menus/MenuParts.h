#pragma once

#include <string>

#include "content/kit/Kit.h"
#include "frontend/economy/WalletLabels.h"
#include "frontend/shell/TeamBadge.h"
#include "frontend/shell/Toggle.h"

/// What the menus' layouts share, beyond the kit.
namespace cricket::content::menus {

/// Between the header and the footer of the smallest screen.
inline constexpr Vec2 kBodySize{1232, 516};
inline constexpr Vec2 kForwardButtonSize{280, 72};
inline constexpr Vec2 kDialogButtonSize{250, theme::kButtonHeight};
inline constexpr float kDialogDim = 0.72F;

/// The resource path of one of the menus' pictures.
std::string art(std::string_view name);
std::string iconOf(Currency currency);

/// For a label that tests and the automatic player read.
Label& named(Label& label, std::string name);

/// A hidden page in front of the ground. The middle of its header is left free for the banner ad.
struct Page {
    Widget& holder;
    Widget& area;  ///< All of the screen that is safe to use.
    Label& title;
    Button& back;
    Widget& body;
};

/// The back button is named `name` + "Back".
Page addPage(Scene& scene, const std::string& name, std::string title, kit::Layer layer = kit::Layer::Page);

/// Darkens the top and the bottom of the picture, so that whatever stands there can be read.
void addEdgeShade(Widget& holder);

/// The page's way on, in its bottom right corner.
kit::FaceButton& addForwardButton(const Page& page, std::string name, std::string text);
/// A line in the footer, to the left of the way on.
Label& addFooterLine(const Page& page, std::string text, float width);
/// Both balances, in the top right corner.
WalletLabels addWallet(Widget& area);

/// A picture in a sunburst, which spreads a little beyond `placement`.
Image& addShowpiece(Widget& parent, Placement placement, const std::string& path, Color glow = theme::kGold);

/// A word on a button that lights up when it is chosen.
Toggle addChoice(Widget& parent, Placement placement, std::string name, const std::string& text);
Toggle addChoice(Widget& parent, Placement placement, std::string name, const std::string& on, const std::string& off);

/// A band in the team's colour, with its crest and then its name.
TeamBadge addTeamBand(Widget& parent, Placement placement);

/// The two answers of a dialog.
struct Answers {
    kit::FaceButton& first;
    kit::FaceButton& second;
};
Answers addAnswers(const kit::Dialog& dialog, const kit::ButtonSpec& first, const kit::ButtonSpec& second);

/// A card with an outline, for the one of several that matters now.
constexpr PanelStyle outlined(Color color, PanelStyle style = theme::kCard) {
    style.border = color;
    style.borderWidth = 3;
    return style;
}

/// A card whose top takes a colour.
constexpr PanelStyle tinted(Color top) {
    PanelStyle style = theme::kCard;
    style.fill = top;
    return style;
}

}  // namespace cricket::content::menus
