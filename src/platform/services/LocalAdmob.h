#pragma once

#include "platform/services/ServiceSettings.h"
#include "services/sdk/AdmobSdk.h"

namespace cricket::platform {

struct ProviderContext;

/// Serves house ads, which earn nothing, in AdMob's place. Its banners never open out.
class LocalAdmob final : public AdmobSdk {
public:
    explicit LocalAdmob(ProviderContext& context) : context_(context) {}

    void initialize(AdmobAudience audience, Action ready) override;
    std::unique_ptr<AdmobBannerView> loadBanner(const AdmobRequest& request, std::optional<int> width,
                                                AdmobPosition position, AdmobEvents events) override;
    void load(AdFormatX format, const AdmobRequest& request, LoadAnswer answer) override;

private:
    Fill fillFor(AdFormatX format, const AdmobRequest& request) const;

    ProviderContext& context_;
};

}  // namespace cricket::platform
