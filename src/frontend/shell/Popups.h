#pragma once

#include <array>
#include <string_view>

#include "data/GenericSingleton.h"

namespace cricket {

class Button;
class Label;
class Widget;

/// The one small dialog of the menus and the match: a title, a message and one or two buttons. While it is open the
/// back key closes it.
class Popups : public GenericSingleton<Popups> {
public:
    struct Choice {
        Button& button;
        Label& text;
    };

    struct Widgets {
        Widget& holder;
        Widget& topBar;
        Label& topBarTitle;
        Label& content;
        std::array<Choice, 2> buttons;
    };

    explicit Popups(const Widgets& widgets);

    /// Sets up the dialog that `GameController`'s `PopupName` names. It may replace one that is already open.
    void ShowMe();
    /// Gives the page underneath its name back.
    void HideMe();

    void open(std::string_view popupName);
    /// For the dialogs that have no words of their own.
    void open(std::string_view popupName, std::string_view title, std::string_view message);
    /// Tells the user something; the only answer is "OK".
    void showNotice(std::string_view title, std::string_view message) { open("notice", title, message); }

    /// Whether the device is online. If it isn't, the user is told.
    static bool requireInternet();

private:
    void placeButtons();

    Widgets widgets_;
    float buttonOffset_;
};

}  // namespace cricket
