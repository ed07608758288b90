#pragma once

#include <string_view>

#include "data/GenericSingleton.h"

namespace cricket {

using DeviceBack = Action;

/// Sends the back key to whatever page is open, and clicks for every button that is pressed.
class NavigationBack : public GenericSingleton<NavigationBack> {
public:
    /// The open page's way back; empty when it has none. An open popup or store comes first.
    DeviceBack deviceBack;
    /// The handler of the page under a panel.
    DeviceBack tempDeviceBack;
    bool disableDeviceBack = false;

    /// Makes a page the open one.
    static void enterPage(std::string_view pageName, DeviceBack back);

    /// For a panel that covers a page: takes the back key until `uncoverPage`.
    void coverPage(DeviceBack back);
    void uncoverPage();

private:
    void update() override;
    void goBack() const;
};

}  // namespace cricket
