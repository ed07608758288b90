/*
 * Stops the clock and the sound from the panel's start to its destruction, as its holds ask, and
 * keeps the banners away for the same time. The retry button tests the connection again, and
 * either has the ad manager take the panel down or points the player to a way of getting
 * connected.
 */
#include "services/connectivity/NoInternetPanel.h"

#include "engine/Device.h"
#include "engine/audio/AudioBackend.h"
#include "engine/ui/Button.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "services/sdk/PhoneSdk.h"
#include "services/support/MobileToast.h"

namespace cricket {

NoInternetPanel::NoInternetPanel(Button& retry, Holds holds) : holds_(holds) {
    retry.onClick = [this] { Panel_RetryBtn(); };
}

void NoInternetPanel::onStart() {
    PauseBackground(true);
    TarvikAdManager::Instance()->HideAllBanners();
}

void NoInternetPanel::onDestroy() {
    // Only onStart sets pausing_, so a panel destroyed before it started does not touch a clock it
    // had not stopped.
    if (!pausing_) return;
    PauseBackground(false);
    if (TarvikAdManager* ads = TarvikAdManager::Instance()) ads->ResumeAllBanners();
}

void NoInternetPanel::PauseBackground(bool value) {
    pausing_ = value;
    if (holds_.PauseTimeScale) clock().setTimeScale(value ? 0 : 1);
    if (holds_.MuteAudioListner) audio().setAllPaused(value);
}

void NoInternetPanel::Panel_RetryBtn() {
    TarvikAdManager& ads = *TarvikAdManager::Instance();
    if (AdConstants::InternetAvailable()) {
        ads.ShowInternetPanel(false);
        return;
    }
    // Someone who may not read our English is better served by the phone's own Wi-Fi page.
    if (device().info().language != "English" && ads.stack().sdks.phone().openWifiPicker()) return;
    // Reached on phones set to English, and on others when the Wi-Fi page could not be opened.
    MobileToast::Show("No Internet Connection!", false);
}

}  // namespace cricket
