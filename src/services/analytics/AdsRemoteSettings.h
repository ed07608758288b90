#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cricket {

/// What the remote configuration may change. The field names are the keys of its JSON.
struct AdsRemoteSettings {
    static constexpr std::string_view RemoteKey = "AdsSettings";

    bool ShowInternetPopup = true;
    /// AdMob serves interstitials and rewarded videos.
    bool UseAdmobSDK = true;
    /// App-open ads come from AdMob rather than from MAX.
    bool UseAdmobAppopen = true;
    /// The first banner of a run may open out.
    bool UseAdmobCollapsible = true;
    bool DisableMaxOn2GBDevices = true;
    /// Game seconds.
    int NextInterstitialDelay = 10;
    int BannerRefreshRate = 10;
    int MRecRefreshRate = 10;
    /// The latest release, and whether a player who has another must update.
    std::string AppVersion = "1.0";
    bool UpdateFromUser = false;

    bool operator==(const AdsRemoteSettings&) const = default;

    std::string toJson() const;
    /// Missing fields keep their defaults. None for anything but an object whose fields have the right types.
    static std::optional<AdsRemoteSettings> fromJson(std::string_view text);
};

}  // namespace cricket
