#pragma once

#include "match/simulation/fielding/BowlersDouble.h"
#include "match/simulation/fielding/Stations.h"
#include "match/simulation/fielding/WicketKeeper.h"

namespace cricket::sim {

/// The return from the field: a fielder's throw, its flight, and the take at the stumps with its chance of a run out.
class FieldersReturn {
public:
    FieldersReturn(Play& play, const WicketKeeper& keeper, const BowlersDouble& bowler, Running& running,
                   LineCalls& lineCalls)
        : play_(play), keeper_(keeper), bowler_(bowler), running_(running), lineCalls_(lineCalls) {}

    void reset() { status_ = Status::None; }
    /// `thrower` has the ball and is ready to throw.
    void begin(Person& thrower);
    void ThrowingBallMovement();

private:
    enum class Status { None, WindingUp, InTheAir, Collecting, Breaking, Done };

    End end() const { return play_.facts.thrownTo.value(); }
    Person& receiver() const { return play_.receiverAt(end()); }
    Station station() const;
    End chooseEnd() const;
    ThrowIn aim() const;
    void release();
    void fly() const;
    void prepareToCollect();
    void collect();
    void breakTheWicket();

    Play& play_;
    const WicketKeeper& keeper_;
    const BowlersDouble& bowler_;
    Running& running_;
    LineCalls& lineCalls_;
    Status status_ = Status::None;
    Person* thrower_ = nullptr;
    const ClipState* clip_ = nullptr;  ///< The thrower's, and later the receiver's.
};

}  // namespace cricket::sim
