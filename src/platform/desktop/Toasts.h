#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace cricket::platform {

/// Short notices near the bottom of the screen, one after another, as a phone shows them, and one warning above them
/// that stays.
class Toasts {
public:
    Toasts();

    /// One that is already showing or waiting isn't queued again.
    void show(std::string_view message, ToastLength length);
    void advance(float realSeconds);
    /// Keeps `message` up, above the passing notices, until it is replaced; empty takes it down.
    void stand(std::string_view message);

    /// To be drawn over everything else; null while there is nothing to say.
    const Widget* overlay(Vec2 screenSize);

private:
    struct Notice {
        std::string message;
        float seconds;  ///< On the screen, fades included.
    };

    std::deque<Notice> notices_;
    float shownSeconds_ = 0;
    Widget root_;
    Panel& plate_;
    Label& label_;
    Panel& standingPlate_;
    Label& standingLabel_;
};

}  // namespace cricket::platform
