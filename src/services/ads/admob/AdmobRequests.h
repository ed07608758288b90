#pragma once

#include <optional>

#include "services/ads/AdSetup.h"
#include "services/sdk/AdmobSdk.h"

namespace cricket {

/// For the format's unit, personalised only if the player allows it. None when the format is off.
std::optional<AdmobRequest> admobRequest(const AdSetup& setup, AdFormatX format);

AdmobPosition toAdmob(AdPosition position);

}  // namespace cricket
