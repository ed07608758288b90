#pragma once

#include <mutex>

#include <gmock/gmock.h>

#include "app/Services.h"
#include "content/services/AdBreak.h"
#include "content/services/AdTestScene.h"
#include "content/services/SplashScene.h"
#include "platform/services/LocalServices.h"
#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "support/TestEngine.h"

namespace cricket {

using platform::Fill;

/// The real splash, ad manager and local providers, with the ad test page standing in for the rest of the game.
class ServicesRig {
    // Before the engine, whose worker may report until it is destroyed.
    std::mutex mutex_;
    std::vector<std::string> requests_;

public:
    TestEngine game;
    platform::ServiceOptions options;
    platform::ServiceSettings& settings = options.settings;
    platform::HeadlessDevice& device = game.platform.device;

    /// Afresh, on whatever the last run stored.
    template <class Providers = platform::LocalServices>
    Providers& launch() {
        game.restart();
        requests_.clear();
        auto& providers = scenes().persistent().add<Providers>("Providers", options);
        providers.context.observer = [this](std::string line) {
            const std::lock_guard lock{mutex_};
            requests_.push_back(std::move(line));
        };
        scenes().registerScene("Splash", content::buildSplashScene);
        scenes().registerScene("Page", [](Scene& scene) {
            content::buildAdTestScene(scene);
            content::addAdLoadingScreen(scene);
        });
        scenes().load(0);
        game.step(2);
        return providers;
    }

    template <class Providers = platform::LocalServices>
    Providers& launchAndAccept() {
        Providers& providers = launch<Providers>();
        if (preferences().getInt("PrivacyPolicy") != 1) tap("AcceptPolicy");
        return providers;
    }

    /// Until both networks have made their first loads.
    void launchAndSettle() {
        launchAndAccept();
        game.run(6);
    }

    void tap(std::string_view button) { EXPECT_TRUE(game.tap(button)) << "can't press " << button; }
    bool canPress(std::string_view button) { return game.engine().ui.pressableButton(button) != nullptr; }
    void leaveAndReturn() {
        for (const bool focused : {false, true}) {
            game.engine().post(FocusEvent{focused});
            game.step(2);
        }
    }

    /// What has reached the providers since the launch and starts so.
    std::vector<std::string> requests(std::string_view start) {
        const std::lock_guard lock{mutex_};
        std::vector<std::string> found;
        std::ranges::copy_if(requests_, std::back_inserter(found), [&](auto& line) { return line.starts_with(start); });
        return found;
    }
    int count(std::string_view start) { return static_cast<int>(requests(start).size()); }

    static TarvikAdManager& ads() { return *TarvikAdManager::Instance(); }
    static bool pastSplash() { return scenes().active().name() == "Page"; }
};

class ServicesTest : public testing::Test, public ServicesRig {};

}  // namespace cricket
