/*
 * Checks whether the device can run Firebase and, if so, starts analytics and then the remote
 * configuration. The answer comes through the dispatcher's queue, and the stack is held by
 * reference until then, so it must outlive the check.
 */
#include "services/analytics/FirebaseInitializer.h"

#include "services/ads/AdConstants.h"
#include "services/ads/AdStack.h"
#include "services/sdk/AnalyticsSdk.h"
#include "services/support/DebugAds.h"

namespace cricket::FirebaseInitializer {

void Initialize(AdStack& stack, Action onInitialized) {
    DebugAds::Log(DebugTag::Firebase, "Initializing...");
    const auto onChecked = [&stack, onInitialized = std::move(onInitialized)](bool available) {
        if (available) {
            DebugAds::Log(DebugTag::Firebase, "Successfully initialized");
            stack.analytics.InitAnalytics();
            stack.remote.InitRemoteConfig();
        }
        // Outside the condition, so that whatever waits for this goes on without Firebase too. It
        // doesn't wait for the remote values, which are fetched later.
        onInitialized();
    };
    stack.sdks.analytics().checkDependencies(AdConstants::UseLogs(), stack.Dispatcher.queued(onChecked));
}

}  // namespace cricket::FirebaseInitializer
