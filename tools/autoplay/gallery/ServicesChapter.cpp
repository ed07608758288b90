#include <optional>

#include "autoplay/Session.h"
#include "autoplay/gallery/Chapters.h"
#include "autoplay/player/Eyes.h"
#include "autoplay/player/Hands.h"
#include "content/services/AdBreak.h"
#include "platform/services/LocalServices.h"
#include "services/ads/AdLoadingScreen.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket::autoplay {
namespace {

using platform::Fill;

/// Long enough for a panel to fade in and for both networks to have their first ads.
constexpr double kSettleSeconds = 1.2;
constexpr double kNetworksReadySeconds = 7;

/// One run of the game on a profile of its own, with the local services behaving as the test asks, pressed by touch.
class ServicesTour {
public:
    explicit ServicesTour(Gallery& gallery, platform::MemoryStore& profile) : gallery_(gallery) {
        session_.emplace(1, &profile);
        gallery_.frame(*session_);
        session_->step();
        // Every format fills, so that each one can be pictured.
        for (platform::NetworkSettings* network : {&settings().admob, &settings().max}) {
            for (auto& [format, fill] : network->formats) fill = Fill::Fills;
        }
    }

    platform::ServiceSettings& settings() {
        return dynamic_cast<platform::LocalServices&>(*Sdks::instance()).context.settings;
    }
    platform::HeadlessDevice& device() { return session_->platform().device; }
    Session& session() { return *session_; }

    void run(double seconds) {
        const double end = clock().realNow() + seconds;
        runUntil([end] { return clock().realNow() >= end; });
    }
    void runUntil(const std::function<bool()>& done) {
        session_->progressed();
        while (!done()) {
            hands_.update();
            session_->step();
        }
    }
    void tap(std::string_view button) {
        runUntil([&] { return hands_.press(button); });
        runUntil([&] { return !hands_.busy(); });
        session_->step();
    }
    void look(std::string_view name, double afterSeconds = kSettleSeconds) {
        run(afterSeconds);
        gallery_.shoot(name);
    }

private:
    Gallery& gallery_;
    std::optional<Session> session_;
    Hands hands_{InputKind::Touch};
};

/// The first launch: the policy, then the consent form that a player in the European area is shown, then the bar.
void pictureFirstLaunch(Gallery& gallery) {
    platform::MemoryStore profile;
    ServicesTour tour{gallery, profile};
    tour.settings().consentRegion = platform::ConsentRegion::Eea;
    tour.session().game().start();
    tour.look("policy-panel");
    tour.tap("AcceptPolicy");
    tour.runUntil([] { return pressable("ConsentAgree"); });
    tour.look("consent-form");
    tour.tap("ConsentAgree");
    tour.look("splash", 0.5);
}

void pictureUpdatePrompt(Gallery& gallery) {
    platform::MemoryStore profile;
    profile.values["PrivacyPolicy"] = 1;
    ServicesTour tour{gallery, profile};
    tour.settings().remote["AdsSettings"] = R"({"AppVersion":"99.0","UpdateFromUser":true})";
    tour.session().game().start();
    tour.look("update-panel", 3);
}

/// Every format on the developer's page, and the break between two screens.
void pictureFormats(Gallery& gallery) {
    platform::MemoryStore profile;
    profile.values["PrivacyPolicy"] = 1;
    ServicesTour tour{gallery, profile};
    tour.session().game().start("AdTest");
    tour.run(kNetworksReadySeconds);
    // The page has no break of its own, as no screen of the game comes after it.
    content::addAdLoadingScreen(scenes().active());
    tour.look("ad-test-page");

    tour.tap("BannerShow");
    tour.look("ad-banner");
    tour.tap("BannerHide");
    tour.tap("MrecShow");
    tour.look("ad-mrec");
    tour.tap("MrecHide");

    for (const auto& [button, picture] : {std::pair{"ShowInterstitial", "ad-interstitial"},
                                          {"ShowRewarded", "ad-rewarded"},
                                          {"ShowAppOpen", "ad-app-open"}}) {
        tour.run(kNetworksReadySeconds);
        tour.tap(button);
        tour.look(picture, 2);
        tour.tap("CloseAd");
    }

    tour.run(kSettleSeconds);
    AdLoadingScreen::instance()->ShowLoadingAD(4, {});
    tour.look("ad-loading-screen", 1.8);
    tour.run(3);

    tour.device().online = false;
    scenes().load(scenes().active().buildIndex());
    tour.look("offline-popup");
}

}  // namespace

void pictureServices(Gallery& gallery) {
    pictureFirstLaunch(gallery);
    pictureUpdatePrompt(gallery);
    pictureFormats(gallery);
}

}  // namespace cricket::autoplay
