/*
 * Asks for confirmation between the pause menu's quit item and leaving the match. Staying, by
 * button or device back, reopens the pause menu with Hide(false), which refreshes it and registers
 * its page again; leaving goes on to showQuitPopup().
 */
#include "match/interface/pause/QuitConfirm.h"

#include "engine/ui/Button.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/pause/PauseGameScreen.h"

namespace cricket {

QuitConfirm::QuitConfirm(Widgets widgets) : widgets_(widgets) {
    widgets_.holder.hide();
    widgets_.stayBtn.onClick = [this] { hideMe(); };
    widgets_.leaveBtn.onClick = [this] { leave(); };
}

void QuitConfirm::showMe() {
    NavigationBack::enterPage("quitGame", [this] { hideMe(); });
    widgets_.holder.show();
}

void QuitConfirm::hideMe() {
    widgets_.holder.hide();
    PauseGameScreen::instance()->Hide(false);
}

void QuitConfirm::leave() {
    widgets_.holder.hide();
    PauseGameScreen::instance()->showQuitPopup();
}

}  // namespace cricket
