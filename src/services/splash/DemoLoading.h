#pragma once

#include "services/splash/SplashCallback.h"

namespace cricket {

class Button;
class Widget;

/// The game's loader. It offers an app-open ad, and goes no further if the remote settings demand an update.
class DemoLoading final : public SplashCallback {
public:
    DemoLoading(LoadingPlan plan, Widget& UpdateGamePanel, Button& update);

    static void OpenGameLink();

private:
    void onCreate() override;
    void onBarFull() override;
    void onFetchComplete();

    Widget& updatePanel_;
    bool canLoad = true;
};

}  // namespace cricket
