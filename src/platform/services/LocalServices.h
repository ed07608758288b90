#pragma once

#include "platform/services/LocalAdmob.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalMax.h"
#include "platform/services/LocalRating.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/NoPhone.h"
#include "services/sdk/Sdks.h"

namespace cricket::platform {

/// Every outside service, provided on this machine with no network. It belongs among the objects kept across scenes,
/// and must be there before the ad manager is.
class LocalServices : public Sdks {
public:
    explicit LocalServices(const ServiceOptions& options = {})
        : context{options.settings, Courier{options.delivery}}, analytics_(context, options.profileFolder) {}

    ProviderContext context;

    AdmobSdk& admob() override { return admob_; }
    MaxSdk& max() override { return max_; }
    ConsentSdk& consent() override { return consent_; }
    AnalyticsSdk& analytics() override { return analytics_; }
    RemoteConfigSdk& remoteConfig() override { return remoteConfig_; }
    PhoneSdk& phone() override { return phone_; }
    RatingSdk& rating() override { return rating_; }

private:
    void update() override { context.courier.step(); }
    void onDestroy() override { context.courier.stop(); }

    LocalAdmob admob_{context};
    LocalMax max_{context};
    LocalConsent consent_{context};
    LocalAnalytics analytics_;
    LocalRemoteConfig remoteConfig_{context};
    LocalRating rating_{context};
    NoPhone phone_;
};

}  // namespace cricket::platform
