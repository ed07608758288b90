#pragma once

#include "engine/animation/Animator.h"
#include "match/simulation/umpiring/LineCalls.h"

namespace cricket::sim {

/// The bowler as a fielder. A second figure takes his place at the end of his follow-through, and then appeals,
/// fetches a ball that has stayed near the pitch, or goes back to his stumps for the throw.
class BowlersDouble {
public:
    BowlersDouble(Play& play, LineCalls& lineCalls) : play_(play), lineCalls_(lineCalls) {}

    void reset();
    void ActivateBowler();

    bool isAtTheStumps() const { return status_ == Status::WaitForBall; }

private:
    enum class Status { Bowling, Idle, Fetching, PickupAttempt, PickedUp, RunningToStumps, WaitForBall, Finish };

    Person& bowler() const { return *play_.field.fielder10; }
    bool isTimeToTakeOver() const;
    void takeOver();
    void react();
    void appeal(std::string_view clip);
    void fetch();
    void pickUp();
    void runToTheStumps();

    Play& play_;
    LineCalls& lineCalls_;
    Status status_ = Status::Bowling;
    const ClipState* runUp_ = nullptr;
    ClipState* pickUp_ = nullptr;
};

}  // namespace cricket::sim
