#pragma once

namespace cricket::rules {

struct Crew;

/// Decides what comes next: another ball, the cards between overs, the innings break or the result.
class InningsFlow {
public:
    explicit InningsFlow(Crew& crew) : crew_(crew) {}

    void NewInnings();
    /// Does nothing unless the intro is running, so that its end and a skip can't both start play.
    void IntroCompleted();
    /// Goes on from where a loaded match stands.
    void resume();

    /// Once everything that follows a ball has been shown. Practice waits here for `playOn`.
    void CheckForOverComplete();
    /// The next ball of the innings, by way of a new over if this one is complete.
    void playOn();

    void ShowBowlingScorecard();
    void ShowScoreCard();

private:
    void startPlay();
    void BowlNextBall();
    void NewOver();
    void closeInnings();
    void leaveInnings();
    void ShowBattingScoreCard();

    Crew& crew_;
    /// No card has been shown yet, so the user needs the whole card rather than an over's summary.
    bool fromMainMenu_ = true;
};

}  // namespace cricket::rules
