#pragma once

#include <string_view>

namespace cricket {

enum class AdFormatX { Banner, MRec, Interstitial, Rewarded, AppOpen, NativeAd, CollapsibleBanner };

/// The enumerator's spelling, which revenue reports carry.
constexpr std::string_view toText(AdFormatX format) {
    constexpr std::string_view kNames[]{"Banner",  "MRec",     "Interstitial",     "Rewarded",
                                        "AppOpen", "NativeAd", "CollapsibleBanner"};
    return kNames[static_cast<int>(format)];
}

/// Where on the screen a banner or a medium rectangle (MREC) stands.
enum class AdPosition {
    TopLeft,
    TopCentre,
    TopRight,
    Centred,
    CentreLeft,
    CentreRight,
    BottomLeft,
    BottomCentre,
    BottomRight
};

enum class BannerWidth { Full, Half };

}  // namespace cricket
