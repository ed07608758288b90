#pragma once

#include "engine/animation/Animator.h"
#include "match/simulation/fielding/KeepersTake.h"
#include "match/simulation/umpiring/LineCalls.h"
#include "match/simulation/umpiring/MainUmpire.h"

namespace cricket::sim {

/// The keeper: he takes what passes the bat, stumps a batsman who is down the pitch, and after a shot comes up to
/// the stumps for the throw.
class WicketKeeper {
public:
    WicketKeeper(Play& play, MainUmpire& umpire, LineCalls& lineCalls)
        : play_(play), umpire_(umpire), lineCalls_(lineCalls) {}

    void reset();
    void getReady() const;
    /// In each step in which the ball may be coming to him. True in the one in which it gets past.
    bool WicketKeeperPreBattingActions();

    /// The edge has changed its line, so he must judge it again.
    void seeTheEdge() { ActivateWicketKeeper(); }
    void seeTheStumpsHit();
    void seeThePadsHit(bool appealing);
    void MoveWicketKeeperToStumps();

    bool isAtTheStumps() const { return status_ == Status::WaitToCollect; }

private:
    enum class Status { Crouching, Judged, CatchAttempt, StumpingAttempt, Running, WaitToCollect, Done };

    Person& keeper() const { return *play_.field.wicketKeeper; }
    void ActivateWicketKeeper();
    void attemptTheCatch();
    void takeTheBall();
    bool hasAChanceToStump() const;
    void attemptStumping();
    void sendTheBatsmanBack();
    void breakTheWicket();

    Play& play_;
    MainUmpire& umpire_;
    LineCalls& lineCalls_;
    Status status_ = Status::Crouching;
    KeepersTake take_;
    const ClipState* stumpingClip_ = nullptr;
    const ClipState* batsmansReturn_ = nullptr;
};

}  // namespace cricket::sim
