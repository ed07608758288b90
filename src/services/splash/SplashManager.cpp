/*
 * Starts the ads and then the loader, at once if the policy is already accepted, or else when the
 * accept button on the panel is pressed.
 */
#include "services/splash/SplashManager.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "services/ads/AdConstants.h"
#include "services/consent/PrivacyPolicyBtn.h"
#include "services/splash/MonetizationDebugger.h"
#include "services/splash/SplashCallback.h"

namespace cricket {

SplashManager::SplashManager(SplashCallback& Callback, SplashPolicyPanel PolicyPanel)
    : loader_(Callback), policyPanel_(PolicyPanel.holder) {
    // The button keeps a pointer to this component, so it mustn't be pressed once the component is
    // gone.
    PolicyPanel.acceptButton.onClick = [this] { Accept(); };
    PolicyPanel.policyButton.onClick = PrivacyPolicyBtn::VisitWebsite;
}

void SplashManager::onStart() {
    if (AdConstants::PolicyAccepted()) {
        OnPolicyAccepted();
        return;
    }
    policyPanel_.show();
    // Added on this path only: a start with the policy already accepted has returned above.
    object().scene().add<MonetizationDebugger>("MonetizationDebugger");
}

void SplashManager::Accept() {
    OnPolicyAccepted();
    AdConstants::AcceptPolicy();
    policyPanel_.hide();
}

void SplashManager::OnPolicyAccepted() {
    TarvikAdManager::Instance()->Initialize();
    loader_.OnPolicyAccepted();
}

}  // namespace cricket
