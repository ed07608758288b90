#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/match/MatchOptions.h"
#include "autoplay/match/Scorer.h"
#include "data/GameController.h"
#include "match/rules/GameMode.h"

namespace cricket {

using autoplay::BallKind;
using autoplay::Call;

constexpr Call kDot{};
constexpr Call kFour{.runsScored = 4, .isBoundary = true};
constexpr Call kSix{.runsScored = 6, .isBoundary = true};
constexpr Call kWide{.kind = BallKind::Wide, .extraRun = 1};
constexpr Call kNoBall{.kind = BallKind::NoBall, .extraRun = 1};
constexpr Call kBowled{.wicketType = WicketType::Bowled};

constexpr Call runs(int count) {
    return {.runsScored = count};
}

struct MatchTerms {
    PlayMode mode = PlayMode::QuickPlay;
    int overs = 3;
    Side batsFirst = Side::User;
    /// Online, with a video ready. Otherwise no rebowl is offered.
    bool offers = false;
};

/// The real match scene, in which the test says how each ball went.
class ScoredMatch {
public:
    explicit ScoredMatch(const MatchTerms& terms = {});

    /// Books each ball and goes through whatever follows it, declining any offer.
    void play(std::initializer_list<Call> calls);
    void play(int times, const Call& call);
    /// Books the ball and stops there.
    void post(const Call& call) { post(autoplay::Scorer::resultOf(call)); }
    void post(const BallResult& result);
    /// False when the match ends instead.
    bool awaitBall() { return scorer_->awaitBall(); }

    /// Kills the game and opens the match again from its save.
    void restart();
    /// Real seconds, with nobody at the controls.
    void wait(double duration);
    /// Fails the test if a person couldn't.
    void press(std::string_view button);
    bool shows(std::string_view button) const;

    autoplay::Session& session() { return *session_; }
    static MatchStatus& status() { return GameMode::instance()->status(); }
    static int count(Counter counter) { return GameMode::instance()->counters().count(counter); }
    static const std::vector<std::string>& overList();
    static BatsmenInfo& batsman(int index) { return GameController::battingTeam().player(index).BatsmanList; }
    /// The striker, then the non-striker.
    static std::pair<int, int> ends();

private:
    void open(bool fromSave);

    MatchTerms terms_;
    platform::MemoryStore store_;
    std::optional<autoplay::Session> session_;
    std::optional<autoplay::Scorer> scorer_;
};

}  // namespace cricket
