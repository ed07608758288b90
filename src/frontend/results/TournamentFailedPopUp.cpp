/*
 * Closing by the button or by the device's back action takes the same path, on to the main menu.
 */
#include "frontend/results/TournamentFailedPopUp.h"

#include "engine/ui/Button.h"
#include "frontend/shell/NavigationBack.h"
#include "match/rules/GameMode.h"

namespace cricket {

TournamentFailedPopUp::TournamentFailedPopUp(const Widgets& widgets) : holder_(widgets.holder) {
    widgets.close.onClick = [this] { Close(); };
    HideMe();
}

void TournamentFailedPopUp::ShowMe() {
    // The request is used up as the popup opens, so it isn't opened again for the same defeat.
    showMe = false;
    holder_.show();
    NavigationBack::instance()->deviceBack = [this] { Close(); };
}

void TournamentFailedPopUp::HideMe() {
    holder_.hide();
}

void TournamentFailedPopUp::Close() {
    HideMe();
    GameMode::LoadMainMenuScene();
}

}  // namespace cricket
