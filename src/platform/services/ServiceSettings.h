#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "services/ads/AdTypes.h"

namespace cricket::platform {

/// What becomes of a request for an ad.
enum class Fill { Fills, NoFill, FailsToShow };

struct NetworkSettings {
    /// False, and the network never reports that it is ready.
    bool starts = true;
    std::map<AdFormatX, Fill> formats{{AdFormatX::Banner, Fill::Fills},
                                      {AdFormatX::MRec, Fill::Fills},
                                      {AdFormatX::Rewarded, Fill::Fills},
                                      {AdFormatX::Interstitial, Fill::NoFill},
                                      {AdFormatX::AppOpen, Fill::NoFill}};

    bool operator==(const NetworkSettings&) const = default;
};

enum class Reachability { Online, Offline, System };
enum class ConsentRegion { Other, Eea };
enum class ConsentFailure { None, Update, Form, Silent };
enum class AnalyticsFailure { None, Start, Fetch };

/// How the local services behave: a profile's services.json, which the README describes.
struct ServiceSettings {
    Reachability reachability = Reachability::Online;
    NetworkSettings admob;
    NetworkSettings max;
    ConsentRegion consentRegion = ConsentRegion::Other;
    ConsentFailure consentFailure = ConsentFailure::None;
    AnalyticsFailure analyticsFailure = AnalyticsFailure::None;
    std::map<std::string, std::string, std::less<>> remote;
    /// 0 never asks, as the game has no store page to be rated on yet.
    int rateAfterMatches = 0;

    bool operator==(const ServiceSettings&) const = default;

    /// A few hundred bytes say everything the file can say; reading more would only fill the memory.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    /// The defaults when the profile has no such file; the defaults and one warning when anything in it is wrong or
    /// it is larger than `kMaxFileBytes`.
    static ServiceSettings load(const std::string& profileFolder);
};

}  // namespace cricket::platform
