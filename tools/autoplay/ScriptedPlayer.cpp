/*
 * Drives the whole game by scripted taps, swipes and keys. The waits come down to `runUntil`,
 * which moves the hands, steps the session and asks the condition again; one that never comes true
 * is ended by the session's stall limit. `launch` must come first, since the clock, the device and
 * the hands all act on a running game. The profile and the calendar live outside the session, so
 * they carry over from one launch to the next.
 */
#include "autoplay/ScriptedPlayer.h"

#include "autoplay/match/MatchLog.h"
#include "autoplay/match/Scorer.h"
#include "autoplay/player/Eyes.h"
#include "data/GameController.h"
#include "frontend/setup/Toss.h"

namespace cricket::autoplay {
namespace {

/// For a scene's components to be created and started.
constexpr double kStartUpSeconds = 0.1;
constexpr double kVideoLoadSeconds = 2;
constexpr double kVideoSeconds = 6;

}  // namespace

ScriptedPlayer::ScriptedPlayer(Vec2 screen) : screen_(screen) {
    profile.values = {{"LoftMeterAdded", 1}, {"InstallationPopup", 1}, {"remainingDays", 0}};
}

void ScriptedPlayer::launch(std::string_view scene) {
    // `emplace` destroys the old session before it builds the new one, so two games never overlap.
    session_.emplace(1, &profile);
    device().screen = screen_;
    device().startUnixSeconds = calendar_;
    session_->game().start(scene);
    run(kStartUpSeconds);
}

void ScriptedPlayer::letPass(std::int64_t seconds) {
    calendar_ += seconds;
    if (session_) device().startUnixSeconds = calendar_;
}

void ScriptedPlayer::run(double seconds) {
    const double end = clock().realNow() + seconds;
    runUntil([end] { return clock().realNow() >= end; });
}

void ScriptedPlayer::runUntil(const std::function<bool()>& done) {
    // Restarts the stall count, so that each wait has the full limit to itself.
    session_->progressed();
    while (!done()) {
        hands.update();
        session_->step();
    }
}

void ScriptedPlayer::settle() {
    runUntil([this] { return !hands.busy(); });
    session_->step();
}

void ScriptedPlayer::await(std::string_view widgetName) {
    runUntil([widgetName] { return shown(widgetName); });
}

void ScriptedPlayer::tap(std::string_view buttonName) {
    // The condition does the pressing: it is tried before each step until the hands accept the
    // button, and that success ends the wait.
    runUntil([&] { return hands.press(buttonName); });
    settle();
}

void ScriptedPlayer::tap(std::initializer_list<std::string_view> buttonNames) {
    for (const std::string_view name : buttonNames) tap(name);
}

void ScriptedPlayer::backKey() {
    hands.type(Key::Escape);
    settle();
}

void ScriptedPlayer::watchVideo(std::string_view buttonName) {
    run(kVideoLoadSeconds);
    tap(buttonName);
    run(kVideoSeconds);
}

void ScriptedPlayer::startLeague() {
    tap({"league", "overs0", "oversNext", "teamNext"});
}

void ScriptedPlayer::flipCoin() {
    await("tossSwipeHint");
    hands.swipeUp();
    settle();
}

void ScriptedPlayer::callToss(bool rightly) {
    // A copy, so that looking ahead doesn't advance the game's own generator and change the toss.
    Random upcoming = playRandom();
    const bool heads = cricket::flipCoin(upcoming) == CoinSide::Heads;
    tap(heads == rightly ? "tossHeadsOrBat" : "tossTailsOrBowl");
}

void ScriptedPlayer::tossAndStart(Side battingFirst) {
    flipCoin();
    callToss(true);
    // Once the toss is won, the same two buttons choose between batting and bowling.
    tap(battingFirst == Side::User ? "tossHeadsOrBat" : "tossTailsOrBowl");
    runUntil([] { return scenes().active().name() == "Stadium"; });
    run(kStartUpSeconds);
}

void ScriptedPlayer::playMatch() {
    playMatchUntil([] { return GameController::match.gameCompleted; });
}

void ScriptedPlayer::playMatchUntil(const std::function<bool()>& done) {
    MatchLog log{*session_, [](const Line&) {}};
    MatchPlayer player{{}, session_->seed()};
    while (!done()) {
        player.update();
        session_->step();
        log.update();
    }
}

void ScriptedPlayer::dictateMatch(std::optional<Side> winner) {
    constexpr Call kFour{.runsScored = 4, .isBoundary = true};
    constexpr Call kBowled{.wicketType = WicketType::Bowled};
    Scorer scorer{*session_};
    while (scorer.awaitBall()) {
        // With a winner named, that side hits one four from 0 and then loses wickets, while the
        // other stays on 0.
        const bool hitsOut = (!winner || GameController::battingSide() == *winner) &&
                             GameController::battingTeam().currentMatchScores == 0;
        scorer.post(Scorer::resultOf(hitsOut ? kFour : kBowled));
    }
    await("summary");
}

}  // namespace cricket::autoplay
