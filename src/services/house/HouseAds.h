#pragma once

#include <functional>
#include <optional>

#include "data/GenericSingleton.h"
#include "engine/Cover.h"
#include "services/ads/AdTypes.h"

namespace cricket {

class Button;
class Image;
class Label;
class Widget;

/// The game's own cards, which a provider shows where it has no network's ads to show.
class HouseAds : public GenericSingleton<HouseAds> {
public:
    static constexpr float kVideoSeconds = 5;

    struct Widgets {
        Button& banner;
        Button& mrec;
        Widget& fullScreen;
        /// Says which kind of ad this is.
        Label& kind;
        /// What only a video has.
        Widget& playback;
        Label& countdown;
        Image& progress;
        Button& close;
    };
    /// `watched` when a video ran to its end.
    using OnClosed = std::function<void(bool watched)>;

    explicit HouseAds(Widgets widgets);

    /// The banner's card or the medium rectangle's.
    void showCard(AdFormatX format, AdPosition position, Action onClick);
    void hideCard(AdFormatX format);

    /// Holds the game until the player closes it or a video ends. False when another is up.
    bool present(AdFormatX format, OnClosed onClosed);

private:
    void onDestroy() override;
    Button& cardOf(AdFormatX format) const;
    Sequence playVideo();
    void close(bool watched);

    Widgets widgets_;
    std::optional<Cover> cover_;
    OnClosed onClosed_;
};

}  // namespace cricket
