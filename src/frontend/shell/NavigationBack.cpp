/*
 * Sends the back key to one receiver and plays the click sound for pressed buttons. Pages register
 * a name and a handler through enterPage(), and update() passes a released Escape to goBack(). The
 * shared page name in GameController::menu is checked before the handler, so the two have to
 * change together.
 */
#include "frontend/shell/NavigationBack.h"

#include <utility>

#include "data/GameController.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "frontend/economy/Store.h"
#include "frontend/shell/PageNames.h"
#include "frontend/shell/Popups.h"
#include "match/interface/sound/SoundManager.h"

namespace cricket {

void NavigationBack::enterPage(std::string_view pageName, DeviceBack back) {
    GameController::menu.pageName = pageName;
    instance()->deviceBack = std::move(back);
}

void NavigationBack::coverPage(DeviceBack back) {
    // There is one slot for a covered page, so each coverPage() needs its uncoverPage() before the
    // next.
    tempDeviceBack = std::exchange(deviceBack, std::move(back));
}

void NavigationBack::uncoverPage() {
    deviceBack = tempDeviceBack;
}

void NavigationBack::update() {
    if (ui().buttonClicked() && GameController::sndController) GameController::sndController->PlayButtonSnd();
    if (input().keyReleased(Key::Escape) && !disableDeviceBack) goBack();
}

void NavigationBack::goBack() const {
    const std::string& pageName = GameController::menu.pageName;
    if (pageName == page::kStore && Store::instance()) {
        Store::instance()->BackButtonClicked();
    } else if (pageName == page::kPopup) {
        Popups::instance()->HideMe();
    } else if (pageName != page::kPowerHelp && deviceBack) {
        // A copy: the handler usually installs the next page's over itself.
        DeviceBack{deviceBack}();
    }
}

}  // namespace cricket
