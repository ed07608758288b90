/*
 * Plays through the game's pages and matches as a touch user would, one blocking call after
 * another. Page actions wait in `runUntil`, where the hands act before each step, while matches
 * have their own loop with an automatic player or a scorer in charge. A session must have been
 * launched before any of them is called. What is saved in the profile and the days let pass
 * survive a new launch; the session doesn't.
 */
#include "autoplay/Visitor.h"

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

Visitor::Visitor(Vec2 screen) : screen_(screen) {
    profile.values = {{"LoftMeterAdded", 1}, {"InstallationPopup", 1}, {"remainingDays", 0}};
}

void Visitor::launch(std::string_view scene) {
    session_.emplace(1, &profile);
    // Screen and calendar are set before the game starts, so that its first scene already finds
    // them.
    device().screen = screen_;
    device().startUnixSeconds = calendar_;
    session_->game().start(scene);
    run(kStartUpSeconds);
}

void Visitor::letPass(std::int64_t seconds) {
    // Only this moves the calendar: time spent playing isn't added, so the next launch begins from
    // the same moment plus whatever was let pass.
    calendar_ += seconds;
    if (session_) device().startUnixSeconds = calendar_;
}

void Visitor::run(double seconds) {
    const double end = clock().realNow() + seconds;
    runUntil([end] { return clock().realNow() >= end; });
}

void Visitor::runUntil(const std::function<bool()>& done) {
    session_->progressed();
    while (!done()) {
        hands.update();
        session_->step();
    }
}

void Visitor::settle() {
    runUntil([this] { return !hands.busy(); });
    // One step more after the hands are idle, for the game to act on the last input.
    session_->step();
}

void Visitor::await(std::string_view widgetName) {
    runUntil([widgetName] { return shown(widgetName); });
}

void Visitor::tap(std::string_view buttonName) {
    runUntil([&] { return hands.press(buttonName); });
    settle();
}

void Visitor::tap(std::initializer_list<std::string_view> buttonNames) {
    for (const std::string_view name : buttonNames) tap(name);
}

void Visitor::backKey() {
    hands.type(Key::Escape);
    settle();
}

void Visitor::watchVideo(std::string_view buttonName) {
    run(kVideoLoadSeconds);
    tap(buttonName);
    run(kVideoSeconds);
}

void Visitor::startLeague() {
    tap({"league", "overs0", "oversNext", "teamNext"});
}

void Visitor::flipCoin() {
    await("tossSwipeHint");
    hands.swipeUp();
    settle();
}

void Visitor::callToss(bool rightly) {
    Random upcoming = playRandom();
    const bool heads = cricket::flipCoin(upcoming) == CoinSide::Heads;
    // If heads is coming and the call should be wrong, the two differ and tails is tapped.
    tap(heads == rightly ? "tossHeadsOrBat" : "tossTailsOrBowl");
}

void Visitor::tossAndStart(Side battingFirst) {
    flipCoin();
    callToss(true);
    tap(battingFirst == Side::User ? "tossHeadsOrBat" : "tossTailsOrBowl");
    runUntil([] { return scenes().active().name() == "Stadium"; });
    run(kStartUpSeconds);
}

void Visitor::playMatch() {
    playMatchUntil([] { return GameController::match.gameCompleted; });
}

void Visitor::playMatchUntil(const std::function<bool()>& done) {
    MatchLog log{*session_, [](const Line&) {}};
    // Seeded from the session, so that the player's choices go with the run's seed.
    MatchPlayer player{{}, session_->seed()};
    while (!done()) {
        player.update();
        session_->step();
        log.update();
    }
}

void Visitor::dictateMatch(std::optional<Side> winner) {
    constexpr Call kFour{.runsScored = 4, .isBoundary = true};
    constexpr Call kBowled{.wicketType = WicketType::Bowled};
    Scorer scorer{*session_};
    while (scorer.awaitBall()) {
        // The score is read afresh before each ball: at 0 the side hits its four, at 4 the test
        // fails and the rest are bowled. Without a winner both sides do so and end level on 4.
        const bool hitsOut = (!winner || GameController::battingSide() == *winner) &&
                             GameController::battingTeam().currentMatchScores == 0;
        scorer.post(Scorer::resultOf(hitsOut ? kFour : kBowled));
    }
    await("summary");
}

}  // namespace cricket::autoplay
