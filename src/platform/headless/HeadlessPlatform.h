#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/files/FolderResources.h"

namespace cricket::platform {

/// A device that is whatever its owner says, with a calendar that follows the steps.
class HeadlessDevice final : public Device {
public:
    DeviceInfo details{.memoryMegabytes = 8192, .processorCount = 8, .language = "English", .appVersion = "1.0.0"};
    Vec2 screen{1280, 720};
    std::optional<Rect> safe;
    bool online = true;
    /// The calendar when the engine starts; add to it to let days pass. Noon on 1 March 2027.
    std::int64_t startUnixSeconds = 1'803'902'400;

    std::vector<std::string> toasts;
    std::vector<ToastLength> toastLengths;  ///< One for each of `toasts`.
    std::vector<std::string> openedLinks;
    std::string standingNotice;

    const DeviceInfo& info() const override { return details; }
    Vec2 screenSize() const override { return screen; }
    Rect safeArea() const override { return safe.value_or(Device::safeArea()); }
    bool internetReachable() const override { return online; }
    std::int64_t unixSeconds() const override;
    void showToast(std::string_view message, ToastLength length) override {
        toasts.emplace_back(message);
        toastLengths.push_back(length);
    }
    void setStandingNotice(std::string_view message) override { standingNotice = message; }
    bool openLink(std::string_view url) override;
    void keepScreenAwake(bool) override {}
};

/// Outlives an engine, so that the next one finds what the last committed.
class MemoryStore final : public PreferenceStore {
public:
    PreferenceMap values;
    bool writable = true;
    int commits = 0;

    PreferenceMap load() override { return values; }
    bool commit(const std::vector<PreferenceChange>& changes) override;
};

/// The shipped resources, with some replaced or taken away.
class OverlaidResources final : public Resources {
public:
    std::map<std::string, std::optional<std::string>, std::less<>> replaced;

    std::optional<std::string> text(std::string_view path) const override;
    std::vector<std::string> list(std::string_view folder) const override { return shipped_.list(folder); }

private:
    FolderResources shipped_;
};

/// Everything an engine needs, with no window, sound or files of its own.
struct HeadlessPlatform {
    HeadlessDevice device;
    MemoryStore store;
    OverlaidResources resources;
    SilentAudio audio;

    Platform parts() { return {device, store, resources, audio}; }
};

}  // namespace cricket::platform
