#pragma once

#include "services/ads/TarvikAdManager.h"

namespace cricket::PrivacyPolicyBtn {

/// The click of any button that opens the privacy policy.
inline void VisitWebsite() {
    TarvikAdManager::Instance()->VisitPrivacyPolicy();
}

}  // namespace cricket::PrivacyPolicyBtn
