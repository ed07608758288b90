#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "match/rules/PlayedBall.h"
#include "match/rules/scoring/RewardCounters.h"

namespace cricket::rules {

/// How the score strip lists a ball: "4", "W", "2wd", "Wnb", "4b".
struct BallListEntry {
    std::string score;
    std::string extraInfo;  ///< A single space for none.
};

BallListEntry listEntryFor(const PlayedBall& ball);

/// Writes each ball into the team and player records, and keeps track of the over and of who is in. It shows nothing
/// and decides nothing about what comes next.
class Scorebook {
public:
    explicit Scorebook(RewardCounters& counters) : counters_(counters) {}

    /// Sends in the openers.
    void openInnings();
    void openOver();
    /// Carries on from the match that `AutoSave` has just loaded.
    void resume();

    /// Remembers the match as the next ball finds it, so that the ball can be bowled again as if it never was.
    void openBall();
    /// The ball, its runs and the change of ends that they bring: everything but a wicket.
    void score(const PlayedBall& ball);
    /// Keeps the ball's wicket out of the records, though not out of the save, until a rebowl offer is over.
    void holdWicket(const PlayedBall& ball, bool crossed);
    /// The wicket held when the match was saved, as a ball to be booked, and whether the batsmen had crossed.
    std::optional<std::pair<PlayedBall, bool>> heldWicket() const;
    /// `crossed` when the batsmen had passed each other as a catch was taken.
    void WicketBall(const PlayedBall& ball, bool crossed);
    /// Milestones, and at the end of an over the maiden and the change of ends.
    void closeBall();
    /// Puts the match back as `openBall` found it: the figures, the over, the partnerships, the streaks and the
    /// reward counters. The score strip's list and the trajectory view keep their own.
    void takeBack();
    void save();

    bool overComplete() const;
    /// The last batsman to have been sent in.
    int NewBatsmanIndex() const { return newBatsmanIndex_; }

private:
    /// All that a ball can change, as the ball being booked found it.
    struct BeforeTheBall {
        MatchProgress match;
        TestMatchState testMatch;
        TeamInfo batting;
        TeamInfo bowling;
        SavedOver over;
        RewardCounters counters;
    };

    void sendInNextBatsman(const BallResult& wicket, bool crossed);
    void creditMaiden();

    RewardCounters& counters_;
    SavedOver over_;
    BeforeTheBall before_;
    std::optional<HeldWicket> held_;
    int newBatsmanIndex_ = 0;
};

}  // namespace cricket::rules
