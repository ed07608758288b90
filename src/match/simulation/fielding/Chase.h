#pragma once

#include <vector>

#include "match/simulation/fielding/FielderChoice.h"
#include "match/simulation/fielding/Gathering.h"

namespace cricket::sim {

/// The fielders who go after a shot, until one of them is about to get his hands on it or it has beaten them all.
class Chase {
public:
    Chase(Play& play, const FieldPlacement& placement, Gathering& gathering)
        : play_(play), placement_(placement), gathering_(gathering) {}

    void reset() { chasers_.clear(); }
    /// Sends off those who react to the shot in the record.
    void start();
    void ActivateFielders();

    /// Of those who went after the ball, the nearest to it within `metres` whose hands are free; null for none.
    Person* nearestToTheBall(float metres) const;

private:
    enum class Action {
        GoForCatch,
        WaitToCatch,
        GoForChase,
        WaitToPick,
        DiveToField,
        StopChasing,
        Watching,
    };

    struct Chaser {
        std::size_t index;
        Person* person;
        Action action;
        Vec3 target;
        float speed;

        Vec3 position() const;
        bool isRunning() const { return action == Action::GoForCatch || action == Action::GoForChase; }
    };

    void setOff(const Reaction& reaction);
    void giveWay();
    void act(Chaser& chaser);
    void goForCatch(Chaser& chaser) const;
    void goForChase(Chaser& chaser) const;
    bool shouldDive(const Chaser& chaser) const;
    void dive(Chaser& chaser) const;
    void pullUp(Chaser& chaser) const;
    void stand(Chaser& chaser, Action action) const;
    float heightAtTheCatchingSpot() const;

    Play& play_;
    const FieldPlacement& placement_;
    Gathering& gathering_;
    FieldingPlan plan_;
    std::vector<Chaser> chasers_;
};

}  // namespace cricket::sim
