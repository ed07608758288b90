/*
 * Presents the desktop to the engine as a device, through a window and toasts that it borrows and
 * facts it keeps.
 */
#pragma once

#include "engine/Device.h"

namespace cricket::platform {

class Toasts;
class Window;
// A scoped enum may be declared without its values, since its underlying type is int.
enum class Reachability;

class DesktopDevice final : public Device {
public:
    /// The window's GL context must be current.
    DesktopDevice(const Window& window, Toasts& toasts, Reachability reachability);

    const DeviceInfo& info() const override { return info_; }
    Vec2 screenSize() const override;
    bool internetReachable() const override;
    std::int64_t unixSeconds() const override;
    void showToast(std::string_view message, ToastLength length) override;
    void setStandingNotice(std::string_view message) override;
    bool openLink(std::string_view url) override;
    void keepScreenAwake(bool awake) override;

private:
    // The window and the toasts are held by reference, so both must outlive the device.
    const Window& window_;
    Toasts& toasts_;
    Reachability reachability_;
    DeviceInfo info_;
};

}  // namespace cricket::platform
