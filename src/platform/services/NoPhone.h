#pragma once

#include "services/sdk/PhoneSdk.h"

namespace cricket::platform {

/// A desktop asks no permissions, and has neither an advertising identifier nor a Wi-Fi page that a game can open.
class NoPhone : public PhoneSdk {
public:
    int apiLevel() const override { return 0; }
    bool hasPermission(std::string_view) const override { return true; }
    void requestPermission(std::string_view, std::function<void(PermissionAnswer)> answer) override {
        answer(PermissionAnswer::Granted);
    }
    std::optional<AdvertisingIdentity> advertisingIdentity() const override { return {}; }
    bool openWifiPicker() override { return false; }
};

}  // namespace cricket::platform
