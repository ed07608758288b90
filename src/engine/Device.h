#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace cricket {

struct DeviceInfo {
    /// Played by touch, with no keyboard or mouse.
    bool handheld = false;
    int memoryMegabytes = 0;
    int processorCount = 1;
    /// 30 for a software renderer, 35 and up for real graphics hardware.
    int shaderLevel = 30;
    /// In English, such as "English".
    std::string language;
    std::string appVersion;
};

/// How long a notice stays up, as a phone counts it.
enum class ToastLength { Short, Long };

/// The machine and the window that the game runs in.
class Device {
public:
    static constexpr int kMaxQualityLevel = 5;

    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    /// In pixels.
    virtual Vec2 screenSize() const = 0;
    /// The part of the screen clear of notches and rounded corners, in pixels.
    virtual Rect safeArea() const { return {{0, 0}, screenSize()}; }
    virtual bool internetReachable() const = 0;
    /// The calendar clock: seconds since 1970 in UTC.
    virtual std::int64_t unixSeconds() const = 0;

    virtual void showToast(std::string_view message, ToastLength length) = 0;
    /// A warning that stays on the screen, over everything, for as long as what it says holds. Empty takes it down.
    virtual void setStandingNotice(std::string_view message) = 0;
    /// False when nothing was opened: only http and https links are.
    virtual bool openLink(std::string_view url) = 0;
    virtual void keepScreenAwake(bool awake) = 0;

    // Wishes of the game that the platform's loop reads.
    int qualityLevel = 1;
    int targetFrameRate = 60;
    bool quitRequested = false;
};

Device& device();

/// Whether it is an http or https address: anything else could start a program or open a file.
inline bool isWebLink(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace cricket
