#pragma once

#include <string>

#include "services/splash/SplashCallback.h"

namespace cricket {

class Button;
class Widget;

/// The game's loader. It offers an app-open ad, and goes no further if the remote settings demand an update.
class DemoLoading final : public SplashCallback {
public:
    /// `GameLink` is the game's page in the store, which the update button opens; empty until it has one.
    DemoLoading(LoadingPlan plan, Widget& UpdateGamePanel, Button& update, std::string GameLink);

    void OpenGameLink() const;

    std::string GameLink;

private:
    void onCreate() override;
    void onBarFull() override;
    void onFetchComplete();

    Widget& updatePanel_;
    bool canLoad = true;
};

}  // namespace cricket
