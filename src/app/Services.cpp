/*
 * Puts the outside services in the engine's persistent scene. Starting them fills in just what is
 * absent, local services before the ad manager, so options given earlier are kept.
 */
#include "app/Services.h"

#include "content/services/AdManagerObject.h"
#include "platform/services/LocalServices.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {

void addLocalServices(const platform::ServiceOptions& options) {
    scenes().persistent().add<platform::LocalServices>("LocalServices", options);
}

void startServices() {
    if (!Sdks::instance()) addLocalServices();
    if (!TarvikAdManager::Instance()) content::addAdManager(scenes().persistent());
    TarvikAdManager::Instance()->Initialize();
}

}  // namespace cricket
