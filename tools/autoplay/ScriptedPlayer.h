#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "autoplay/Session.h"
#include "autoplay/player/Hands.h"
#include "data/MatchTerms.h"

namespace cricket::autoplay {

/// Follows a script through the real game by touch, on a profile that outlasts each run. Whatever doesn't come about
/// in time throws `Failure`.
class ScriptedPlayer {
public:
    static constexpr std::int64_t kDay = 86'400;

    /// The profile has been through its first start and its week of rewards, and its wallet is empty.
    explicit ScriptedPlayer(Vec2 screen = {1280, 720});

    platform::MemoryStore profile;
    Hands hands{InputKind::Touch};

    /// Kills the game, if it is running, and starts it again.
    void launch(std::string_view scene = "MainMenu");
    platform::HeadlessDevice& device() { return session_->platform().device; }
    /// The running game's resources, any of which may be replaced until it is launched again.
    platform::OverlaidResources& resourceFiles() { return session_->platform().resources; }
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

    /// From the main page to the league page of a new ten-over league.
    void startLeague();
    void flipCoin();
    /// Peeks at the generator to call the coin rightly, or wrongly.
    void callToss(bool rightly);
    /// Wins the toss and waits for the match to start.
    void tossAndStart(Side battingFirst = Side::User);
    /// Up to the summary, as the automatic player would.
    void playMatch();
    /// Plays on in the same way until `done`.
    void playMatchUntil(const std::function<bool()>& done);
    /// Up to the summary, with no ball bowled: the winner hits one four, and every other ball bowls a batsman. With
    /// no winner both sides hit their four, and the match is tied.
    void dictateMatch(std::optional<Side> winner);

private:
    void settle();

    std::optional<Session> session_;
    Vec2 screen_;
    std::int64_t calendar_ = platform::HeadlessDevice{}.startUnixSeconds;
};

}  // namespace cricket::autoplay
