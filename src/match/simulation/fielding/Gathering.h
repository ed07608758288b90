#pragma once

#include "match/simulation/fielding/FieldPlacement.h"
#include "match/simulation/fielding/FieldersReturn.h"

namespace cricket::sim {

/// A fielder's hands on a struck ball: the catch, with its celebration, or the pick-up, up to the throw.
class Gathering {
public:
    Gathering(Play& play, const FieldPlacement& placement, FieldersReturn& fieldersReturn, Running& running,
              MainUmpire& umpire)
        : play_(play), placement_(placement), fieldersReturn_(fieldersReturn), running_(running), umpire_(umpire) {}

    void reset();
    /// The ball is a few frames from a fielder who is waiting for it. It will be at `height` when it gets there.
    void attemptCatch(std::size_t who, float height);
    void attemptPickup(std::size_t who);
    void update();

private:
    enum class Status { Nobody, CatchAttempt, PickupAttempt, PickedUp, Catched, Done };

    Person& fielder() const { return *play_.field.fielders[fielder_]; }
    /// Along its line, from the bat.
    float metresToBall() const;
    float metresToFielder() const;
    void begin(std::size_t who, Status status);
    void watchTheBallIn(float takesFromMetres);
    void adjustToTheBounce();
    void letItGo();
    void take(const Gather& gather);
    void throwIn();
    void celebrate();

    Play& play_;
    const FieldPlacement& placement_;
    FieldersReturn& fieldersReturn_;
    Running& running_;
    MainUmpire& umpire_;
    Status status_ = Status::Nobody;
    std::size_t fielder_ = 0;
    ClipState* clip_ = nullptr;
};

}  // namespace cricket::sim
