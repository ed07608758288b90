/*
 * Opens the consent service's privacy options from a button, then has the ad stack apply the new
 * choice. isLoading covers the time from the press to the form's answer.
 */
#include "services/consent/TarvikConsentSettings.h"

#include "engine/ui/Button.h"
#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "services/support/DebugAds.h"
#include "services/support/MobileToast.h"

namespace cricket {

namespace {

AdStack& services() {
    return TarvikAdManager::Instance()->stack();
}

}  // namespace

TarvikConsentSettings::TarvikConsentSettings(Button& SettingsBtn) : button_(SettingsBtn) {
    button_.onClick = [this] { OpenSettings(); };
}

void TarvikConsentSettings::refreshButton() {
    button_.setVisible(services().AdmobConsent.PrivacyOptionsRequired());
}

void TarvikConsentSettings::OpenSettings() {
    // Tests and sets in one step: a second press while the form is on its way finds true and does
    // nothing.
    if (std::exchange(isLoading, true)) return;
    MobileToast::Show("Loading Consent!", false);
    // The answer may come after this component is destroyed, so the callback holds a Handle and
    // touches the page only through it.
    services().AdmobConsent.ShowPrivacyOptionsForm([self = Handle{this}](const std::optional<std::string>& error) {
        if (self) self->onFormClosed();
        // The player's choice counts even if this page has gone meanwhile.
        if (error) {
            DebugAds::LogError(DebugTag::Consent, "Failed to show privacy options with error : " + *error);
        } else {
            services().ApplyConsentSettings();
        }
    });
}

void TarvikConsentSettings::onFormClosed() {
    refreshButton();
    isLoading = false;
}

}  // namespace cricket
