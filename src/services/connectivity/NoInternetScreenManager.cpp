/*
 * Turns a connection result into the presence of the popup. The poll, a change of scene and
 * outside callers all end in Hide, which alone creates and destroys it.
 */
#include "services/connectivity/NoInternetScreenManager.h"

#include "engine/scene/SceneManager.h"
#include "services/ads/AdConstants.h"
#include "services/ads/TarvikAdManager.h"
#include "services/connectivity/CheckInternetOverTime.h"

namespace cricket {

void NoInternetScreenManager::Initialize(CheckInternetOverTime& poll) {
    // Visibility is read once here, so changing it to OnUpdateLoop later registers no callback.
    if (Visibility == PopupStatus::OnUpdateLoop) poll.SetCallback([this](bool online) { Hide(online); });
}

void NoInternetScreenManager::onActiveSceneChanged() {
    if (Visibility == PopupStatus::OnSceneChange) Hide(AdConstants::InternetAvailable());
}

void NoInternetScreenManager::Hide(bool internetStatus) {
    if (internetStatus) {
        if (panel_) panel_->destroy();
    } else if (!panel_ && TarvikAdManager::RemoteSettings().ShowInternetPopup) {
        panel_ = scenes().persistent().create("InternetPanel");
        panelTemplate_(*panel_);
    }
}

}  // namespace cricket
