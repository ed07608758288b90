#pragma once

namespace cricket {
struct MatchStatus;
}

namespace cricket::rules {

/// Pausing, resuming and leaving the match. Practice can't be paused.
class MatchPause {
public:
    explicit MatchPause(MatchStatus& status) : status_(status) {}

    /// Whether the pause button may show, and the app's pause pauses the match.
    bool allowed() const;
    /// Paused, or counting back into play.
    bool holdsPlay() const;

    void GamePaused(bool paused);
    void appPaused();
    void HideUIMenu(bool hide);
    void GameQuitted();

private:
    void pause();
    void resume();

    MatchStatus& status_;
    bool countingDown_ = false;
};

}  // namespace cricket::rules
