#include "platform/desktop/Toasts.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace cricket::platform {
namespace {

constexpr float kFadeSeconds = 0.2F;
// What a phone gives its short and long notices.
constexpr float kShortSeconds = 2;
constexpr float kLongSeconds = 3.5F;

constexpr float kHeight = 56;
/// Clear of the score strip.
constexpr float kAboveBottom = 120;
constexpr float kPadding = 28;
constexpr float kWidthPerLetter = 11.5F;
constexpr float kWidest = 1200;

constexpr PanelStyle kPlate{.fill = rgb(0xF4F6FB), .cornerRadius = kHeight, .shadow = 14};
constexpr TextStyle kLettering{.size = 22, .color = rgb(0x141B2E)};

/// The standing warning stays up for minutes, so it keeps to a slim amber strip at the top edge, where the banner
/// advert stands, clear of every button, popup and the score strip; amber reads as trouble and not news.
constexpr float kStandingHeight = 40;
constexpr float kStandingBelowTop = 6;
constexpr float kStandingLetterSize = 18;
constexpr PanelStyle kStandingPlate{.fill = rgb(0xFFC95C), .cornerRadius = kStandingHeight, .shadow = 10};
constexpr TextStyle kStandingLettering{.size = kStandingLetterSize, .color = rgb(0x141B2E)};

/// As wide as its message, within the screen's reach.
float plateWidth(std::string_view message, float letterSize) {
    const float letters = kWidthPerLetter * letterSize / kLettering.size * static_cast<float>(message.size());
    return std::min(kWidest, 2 * kPadding + letters);
}

}  // namespace

Toasts::Toasts()
    : plate_(root_.add<Panel>(pinned(anchor::kBottom, {0, kAboveBottom}, {0, kHeight}), kPlate)),
      label_(plate_.add<Label>(stretched(kPadding, 0, kPadding, 0), "", kLettering)),
      standingPlate_(
          root_.add<Panel>(pinned(anchor::kTop, {0, -kStandingBelowTop}, {0, kStandingHeight}), kStandingPlate)),
      standingLabel_(standingPlate_.add<Label>(stretched(kPadding, 0, kPadding, 0), "", kStandingLettering)) {
    standingPlate_.hide();
}

void Toasts::show(std::string_view message, ToastLength length) {
    if (std::ranges::find(notices_, message, &Notice::message) != notices_.end()) return;
    notices_.push_back({std::string{message}, length == ToastLength::Long ? kLongSeconds : kShortSeconds});
}

void Toasts::advance(float realSeconds) {
    if (notices_.empty()) return;
    shownSeconds_ += realSeconds;
    if (shownSeconds_ < notices_.front().seconds) return;
    notices_.pop_front();
    shownSeconds_ = 0;
}

void Toasts::stand(std::string_view message) {
    standingLabel_.setText(message);
    standingPlate_.placement.size.x = plateWidth(message, kStandingLetterSize);
    standingPlate_.setVisible(!message.empty());
}

const Widget* Toasts::overlay(Vec2 screenSize) {
    if (notices_.empty() && !standingPlate_.visible()) return nullptr;
    fitToScreen(root_, screenSize);
    plate_.setVisible(!notices_.empty());
    if (notices_.empty()) return &root_;
    const auto& [message, seconds] = notices_.front();
    label_.setText(message);
    plate_.placement.size.x = plateWidth(message, kLettering.size);
    plate_.alpha = clamp01(std::min(shownSeconds_, seconds - shownSeconds_) / kFadeSeconds);
    return &root_;
}

}  // namespace cricket::platform
