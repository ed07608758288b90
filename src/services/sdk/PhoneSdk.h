#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cricket {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

struct AdvertisingIdentity {
    std::string id;
    bool limitsTracking = false;
};

/// What only a phone has.
class PhoneSdk {
public:
    virtual ~PhoneSdk() = default;

    /// Android's; 0 anywhere else.
    virtual int apiLevel() const = 0;
    virtual bool hasPermission(std::string_view name) const = 0;
    virtual void requestPermission(std::string_view name, std::function<void(PermissionAnswer)> answer) = 0;
    virtual std::optional<AdvertisingIdentity> advertisingIdentity() const = 0;
    /// False when it could not be opened.
    virtual bool openWifiPicker() = 0;
};

}  // namespace cricket
