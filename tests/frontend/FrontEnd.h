#pragma once

#include <gtest/gtest.h>

#include "autoplay/Session.h"
#include "autoplay/player/Hands.h"
#include "data/GameController.h"
#include "frontend/economy/WalletLabels.h"

namespace cricket {

/// The real game, driven by touch, on a profile that outlasts it. Anything that doesn't come about in time throws.
class FrontEnd : public testing::Test {
protected:
    static constexpr std::int64_t kDay = 86'400;

    /// A profile that has been through its first start and its week of rewards, with an empty wallet.
    FrontEnd();

    /// Kills the game, if it is running, and starts it again.
    void launch(std::string_view scene = "MainMenu");
    autoplay::Session& session() { return *session_; }
    platform::HeadlessDevice& device() { return session_->platform().device; }
    /// On the calendar, for this run and the next.
    void letPass(std::int64_t seconds);

    void run(double seconds);
    void runUntil(const std::function<bool()>& done);
    void await(std::string_view widgetName);
    /// Waits until each can be pressed.
    void tap(std::string_view buttonName);
    void tap(std::initializer_list<std::string_view> buttonNames);
    void backKey();
    void watchVideo(std::string_view buttonName);
    void swipeUp();
    /// From the toss page into the match, batting if there is a choice.
    void tossAndStart();
    /// From the main page to the league page of a new ten-over league.
    void startLeague();

    static bool shown(std::string_view widgetName);
    static bool pressable(std::string_view buttonName);
    static std::string textOf(std::string_view labelName);
    static int coins() { return balanceOf(Currency::Coins); }
    static int tickets() { return balanceOf(Currency::Tickets); }

    platform::MemoryStore profile;
    autoplay::Hands hands{autoplay::InputKind::Touch};

private:
    void settle();

    std::optional<autoplay::Session> session_;
    std::int64_t calendar_ = platform::HeadlessDevice{}.startUnixSeconds;
};

}  // namespace cricket
