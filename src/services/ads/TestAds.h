#pragma once

#include "engine/scene/Component.h"

namespace cricket {

class Button;
class Label;

/// A developer's page with a button for every ad operation. No menu leads to it.
class TestAds : public Component {
public:
    struct Widgets {
        Button& ShowInterstitial;
        Button& ShowRewarded;
        Button& ShowAppOpen;
        Button& BannerShow;
        Button& BannerHide;
        Button& BannerDestroy;
        Button& MrecShow;
        Button& MrecHide;
        Button& MrecDestroy;
        Button& ShowPrivacyPolicy;
        Button& ReloadScene;
        Label& RewardCounter;
    };

    explicit TestAds(Widgets widgets);

private:
    void onCreate() override;
    void showCount();

    Widgets widgets_;
    int rewardCount = 0;
};

}  // namespace cricket
