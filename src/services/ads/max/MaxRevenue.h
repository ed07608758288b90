#pragma once

#include "services/analytics/FirebaseAnalyticsX.h"

namespace cricket {

/// The handler that reports a format's revenue, on whatever thread it arrives.
inline auto revenueReporter(const FirebaseAnalyticsX& analytics, AdFormatX format) {
    return [analytics, format](const MaxAdInfo& info) { analytics.SendRevenueApplovin(info, format); };
}

}  // namespace cricket
