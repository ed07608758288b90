#pragma once

#include <optional>
#include <string_view>

#include "engine/time/TaskOwner.h"
#include "match/simulation/DeliveryPhase.h"
#include "match/simulation/MatchCameras.h"
#include "match/simulation/MatchRules.h"
#include "match/simulation/MatchScreens.h"
#include "match/simulation/ball/Ball.h"
#include "match/simulation/bowling/Delivery.h"
#include "match/simulation/field/Field.h"
#include "match/simulation/replay/ReplayRecord.h"

namespace cricket::sim {

/// What has happened so far in this playing of the ball, live or replayed, that several players go by.
struct BallFacts {
    std::optional<double> ballReleasedTime;
    std::optional<Stroke> stroke;  ///< Once the striker has made up his mind.
    double shotExecutionTime = 0;
    std::optional<float> batArrivesAtZ;         ///< Where the stroke is timed to meet the ball; none when it is late.
    std::optional<double> ballConnectedTiming;  ///< When the bat met the ball.

    float shortestBallPickupDistance = 80;
    bool stopTheFielders = false;  ///< Somebody is about to take the ball.
    bool ballPickedByFielder = false;
    bool caught = false;
    std::optional<End> thrownTo;
    bool ballOnboundaryLine = false;
    bool ballHasSettled = false;  ///< Beyond the rope, and there for a fielder to fetch.
    bool isDead = false;
};

/// What all those who play a ball have in common.
struct Play {
    explicit Play(Field scene) : field(std::move(scene)), ball(field) {}

    /// A replay is silent.
    void sound(std::string_view name) const {
        if (!replayMode) rules->PlayGameSound(name);
    }
    void commentary(std::string_view name) const {
        if (!replayMode) rules->PlayComentary(name);
    }

    bool struck() const { return facts.ballConnectedTiming.has_value(); }
    /// Only once the ball has been struck.
    const ShotOutcome& shot() const { return record.shot.value(); }
    bool blocked() const { return struck() && isDefensive(facts.stroke->shot); }
    /// Where the men at the stumps expect the throw to come from.
    Vec3 pickupPoint() const { return shot().pointAt(facts.shortestBallPickupDistance); }
    Person& receiverAt(End end) const { return end == End::Keepers ? *field.wicketKeeper : *field.fielder10; }

    Field field;
    MatchCameras noCameras;
    MatchRules* rules = nullptr;
    MatchScreens* screens = nullptr;
    MatchCameras* cameras = &noCameras;

    DeliveryPhase action = DeliveryPhase::Idle;
    bool replayMode = false;
    bool CanShowCountDown = false;
    Matchup matchup;

    // These two last through a ball's replays...
    Delivery delivery;
    ReplayRecord record;
    // ...and these start afresh with each.
    BallFacts facts;
    Ball ball;
    /// Owns every wait, walk and camera move of the ball, so that none of them can reach into the next.
    TaskOwner tasks;
};

}  // namespace cricket::sim
