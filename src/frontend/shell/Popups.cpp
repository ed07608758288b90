/*
 * Runs every small dialog through one set of widgets, filled from a table. open() stores the
 * dialog's name and calls ShowMe(), which looks it up, sets words, buttons and actions, and marks
 * the popup as the current page. HideMe() puts the covered page's name back. A dialog whose words
 * vary gets them from its caller before ShowMe() runs.
 */
#include "frontend/shell/Popups.h"

#include <algorithm>

#include "data/GameController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/economy/WalletLabels.h"
#include "frontend/league/InCompleteMatchTwo.h"
#include "frontend/shell/MainPage.h"
#include "frontend/shell/PageNames.h"
#include "services/ads/AdConstants.h"

namespace cricket {
namespace {

struct Answer {
    std::string_view label;  ///< Empty hides the button.
    void (*action)() = nullptr;
    /// The button stays as shown or hidden as the previous dialog left it.
    bool keepsVisibility = false;
};

struct Dialog {
    std::string_view name;
    /// None where the caller writes the words.
    std::optional<std::string_view> title;
    std::optional<std::string_view> message;
    Answer first;
    Answer second;
};

void close() {
    Popups::instance()->HideMe();
}

// Closes first because requireInternet() may open "noInternet" in the same widgets, and a later
// close would hide it again. Without a main page the dialog just closes.
void getMore() {
    close();
    if (Popups::requireInternet() && MainPage::instance()) MainPage::instance()->GoToStorePage();
}

// An absent text leaves the label as the caller wrote it, while an empty one clears it:
// "errorPopup" has the title "", which also hides its top bar.
constexpr auto kCallers = std::nullopt;
constexpr Answer kOk{"OK", close};
constexpr Answer kCancel{"CANCEL", close};

constexpr Dialog kDialogs[] = {
    {"noInternet", "NO INTERNET", "Internet Connection needed", {}, kOk},
    {"insuffPopup", kCallers, kCallers, {"Get More", getMore}, kCancel},
    {"errorPopup", "", kCallers, {}, kOk},
    {"notice", kCallers, kCallers, {}, kOk},
    {"incompletePopup2",
     "RESET Tournament",
     "Reset Tournament? (All progress will be lost)",
     {"YES", InCompleteMatchTwo::YesButton},
     {"NO", close}},
    {"exitPopup", "EXIT", "Exit Game?", {"YES", MainPage::GameExit}, {"NO", close}},

    // Nothing opens these yet. Where their buttons do nothing, the back key closes them.
    {"incompletePopup1", "INCOMPLETE MATCH", "You have an unfinished game. Continue it?", {"YES"}, {"NO,END IT"}},
    {"toss", "REDO TOSS", "Watch a video to redo the toss?", {"YES"}, {"NO"}},
    {"squadWarning",
     "GO BACK",
     "You've already bought this! (Match entry fees will be lost.)",
     {"YES"},
     {"NO", nullptr, true}},
    {"editPopup", "WARNING", "Discard changes?", {"YES"}, {"NO"}},
    {"MaxUpgradePopup", "MAX UPGRADE", "Upgrade already maxed.", {"OK"}, {}},
    {"insuffPopupGround", kCallers, kCallers, {"Get More"}, kCancel},
    {"insuffTicketsGround", kCallers, kCallers, {"Get More"}, kCancel},
    {"insuffXP", kCallers, kCallers, kOk, {}},
    {"noVid", "NO VIDEO", "No video available at this time", {}, kOk},
    {"googlesignin", "GOOGLE SIGNIN", "Please SignIn into your Google Account", {}, kOk},
    {"FreeRewardsInfo", "REWARDED", "You've won 50 Coins!", {}, kOk},
    {"FreeTickets", "REWARDED", "You've won 1 Ticket!", {}, kOk},
    {"FreeTokens", "REWARDED", "You've won 1 Ticket!", {}, kOk},
};

// A label without an action gives a visible button that does nothing when clicked.
void offer(const Popups::Choice& choice, const Answer& answer) {
    if (!answer.keepsVisibility) choice.button.setVisible(!answer.label.empty());
    choice.button.onClick = answer.action;
    choice.text.setText(answer.label);
}

}  // namespace

// The second button's starting x is kept here because placeButtons() later moves the button,
// perhaps to 0, and the laid-out distance would be lost.
Popups::Popups(const Widgets& widgets) : widgets_(widgets), buttonOffset_(widgets.buttons[1].button.position().x) {
    widgets_.holder.hide();
}

void Popups::ShowMe() {
    MenuState& menu = GameController::menu;
    // When one dialog replaces another the page name is already the popup's. Saving it again would
    // lose the page underneath, and HideMe() would restore "popup".
    if (menu.pageName != page::kPopup) menu.tempPageName = menu.pageName;
    menu.pageName = page::kPopup;
    widgets_.holder.show();
    // Cleared before the lookup, so a name that isn't in the table can't run the previous dialog's
    // actions.
    for (const Choice& choice : widgets_.buttons) choice.button.onClick = nullptr;

    const Dialog* dialog = std::ranges::find(kDialogs, menu.PopupName, &Dialog::name);
    if (dialog != std::end(kDialogs)) {
        if (dialog->title) widgets_.topBarTitle.setText(*dialog->title);
        if (dialog->message) widgets_.content.setText(*dialog->message);
        offer(widgets_.buttons[0], dialog->first);
        offer(widgets_.buttons[1], dialog->second);
        placeButtons();
    }
    // Asks the label and not the table, so that a title written by the caller counts too.
    widgets_.topBar.setVisible(!widgets_.topBarTitle.text().empty());
    showBalances();
}

void Popups::HideMe() {
    MenuState& menu = GameController::menu;
    // If the current name is no longer the popup's, it is left alone and only the widgets are
    // hidden.
    if (menu.pageName == page::kPopup) menu.pageName = menu.tempPageName;
    widgets_.holder.hide();
}

void Popups::open(std::string_view popupName) {
    GameController::menu.PopupName = popupName;
    ShowMe();
}

void Popups::open(std::string_view popupName, std::string_view title, std::string_view message) {
    // The words have to be in place before ShowMe() decides on the top bar. A dialog with words of
    // its own in the table overwrites them.
    widgets_.topBarTitle.setText(title);
    widgets_.content.setText(message);
    open(popupName);
}

bool Popups::requireInternet() {
    const bool online = AdConstants::InternetAvailable();
    if (!online) instance()->open("noInternet");
    return online;
}

// Runs after both answers are set, since it reads which buttons are visible. With an offset of 120
// a pair stands at -120 and 120, and a single button at 0.
void Popups::placeButtons() {
    const auto& [first, second] = widgets_.buttons;
    const float offset = first.button.visible() && second.button.visible() ? buttonOffset_ : 0;
    first.button.setX(-offset);
    second.button.setX(offset);
}

}  // namespace cricket
