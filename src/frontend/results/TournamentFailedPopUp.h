#pragma once

#include "data/GenericSingleton.h"

namespace cricket {

class Button;
class Widget;

/// Tells the user, on the way out of a lost match, that the tournament is over for their team.
class TournamentFailedPopUp : public GenericSingleton<TournamentFailedPopUp> {
public:
    struct Widgets {
        Widget& holder;
        Button& close;
    };

    explicit TournamentFailedPopUp(const Widgets& widgets);

    void ShowMe();
    void HideMe();
    /// Leads on to the main menu.
    void Close();

    /// Set by the result screens, so that leaving the match opens this first.
    bool showMe = false;

private:
    Widget& holder_;
};

}  // namespace cricket
