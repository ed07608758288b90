#include "platform/desktop/Toasts.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace cricket::platform {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr float kGlanceSeconds = 1.5F;
constexpr float kReadingSecondsPerLetter = 0.05F;

constexpr float kHeight = 56;
/// Clear of the score strip.
constexpr float kAboveBottom = 120;
constexpr float kPadding = 28;
constexpr float kWidthPerLetter = 11.5F;
constexpr float kWidest = 1200;

constexpr PanelStyle kPlate{.fill = rgb(0xF4F6FB), .cornerRadius = kHeight, .shadow = 14};
constexpr TextStyle kLettering{.size = 22, .color = rgb(0x141B2E)};

float secondsFor(const std::string& message) {
    return kGlanceSeconds + kReadingSecondsPerLetter * static_cast<float>(message.size());
}

}  // namespace

Toasts::Toasts()
    : plate_(root_.add<Panel>(pinned(anchor::kBottom, {0, kAboveBottom}, {0, kHeight}), kPlate)),
      label_(plate_.add<Label>(stretched(kPadding, 0, kPadding, 0), "", kLettering)) {}

void Toasts::show(std::string_view message) {
    if (std::ranges::find(messages_, message) == messages_.end()) messages_.emplace_back(message);
}

void Toasts::advance(float realSeconds) {
    if (messages_.empty()) return;
    shownSeconds_ += realSeconds;
    if (shownSeconds_ < secondsFor(messages_.front())) return;
    messages_.pop_front();
    shownSeconds_ = 0;
}

const Widget* Toasts::overlay(Vec2 screenSize) {
    if (messages_.empty()) return nullptr;
    const std::string& message = messages_.front();
    fitToScreen(root_, screenSize);
    label_.setText(message);
    plate_.placement.size.x = std::min(kWidest, 2 * kPadding + kWidthPerLetter * static_cast<float>(message.size()));
    plate_.alpha = clamp01(std::min(shownSeconds_, secondsFor(message) - shownSeconds_) / kFadeSeconds);
    return &root_;
}

}  // namespace cricket::platform
