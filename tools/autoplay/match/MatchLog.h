#pragma once

#include <chrono>
#include <optional>

#include "autoplay/Lines.h"
#include "autoplay/match/Audit.h"
#include "autoplay/match/ReviewWatch.h"
#include "engine/core/Handle.h"
#include "match/rules/PlayedBall.h"

namespace cricket {
class GameMode;
}

namespace cricket::autoplay {

class Session;

/// Writes the lines of each match that a session plays, and fails the session when a match's books don't balance.
class MatchLog : public ScoreListener {
public:
    /// Balls that were dictated rather than played may come from a match under other laws, with no free hits.
    enum class Laws { Audited, Assumed };

    MatchLog(Session& session, LineSink sink, Laws laws = Laws::Audited)
        : session_(session), sink_(std::move(sink)), laws_(laws) {}
    ~MatchLog() override;

    /// After each step of the game. Notices a match that starts, resumes or ends.
    void update();
    /// For a match that has no end of its own.
    void endMatch();

private:
    void beginMatch(GameMode& rules);
    void ballBooked(const PlayedBall& ball, bool wicketHeld) override;
    void ballTakenBack() override;
    void check(const std::optional<std::string>& problem) const;

    Session& session_;
    LineSink sink_;
    Laws laws_;
    Handle<GameMode> rules_;
    bool playing_ = false;
    Audit audit_;
    ReviewWatch reviews_;
    double matchStart_ = 0;
    std::optional<double> ballStart_;
    std::chrono::steady_clock::time_point wallStart_;
};

}  // namespace cricket::autoplay
