#pragma once

#include <vector>

#include "match/simulation/batting/ShotOutcome.h"
#include "match/simulation/field/FieldLayouts.h"

namespace cricket::sim {

/// The field as it stands when the ball is struck.
struct FieldAtContact {
    FieldLayout places{};
    std::array<bool, kFielderCount> inTheSlips{};
    Hand striker = Hand::Right;
    bool sharp = false;  ///< Faster, but reacting only to balls nearer to them: the user batting on hard.
};

struct Reaction {
    std::size_t fielder = 0;  ///< From 0.
    bool goesForCatch = false;
    Vec3 chasePoint{0};  ///< Otherwise, where he hopes to cut the ball off.
};

struct FieldingPlan {
    std::vector<Reaction> reactions;
    std::optional<std::size_t> fielderToCatchTheBall;
    Vec3 ballCatchingSpot{0};
    float ballPreCatchingDistance = 1;  ///< How far that spot is short of where the ball lands.
    float fielderSpeed = 0;             ///< Metres a second.
    /// How far along its line the ball will first be fielded; at most 80.
    float shortestBallPickupDistance = 80;
};

/// Who goes after the ball, and where to.
FieldingPlan SetActiveFielders(const ShotOutcome& shot, const FieldAtContact& field);

}  // namespace cricket::sim
