#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "match/simulation/BallResult.h"
#include "match/simulation/DeliveryPhase.h"
#include "match/simulation/batting/ShotOutcome.h"

namespace cricket::sim {

enum class End { Keepers, Bowlers };

/// A change in the striker's shuffle across his crease.
struct Shuffle {
    float at = 0;     ///< Seconds into the run-up.
    float speed = 0;  ///< Metres a second toward his off side.
};

struct RunningCall {
    float at = 0;  ///< Seconds after the shot.
    bool sentBack = false;
};

struct PlayedStroke {
    Stroke stroke;
    float ballZ = 0;  ///< When its clip began.
    Vec3 stance{0};
    bool downTheWrongLine = false;
};

struct Gather {
    std::size_t fielder = 0;
    float metres = 0;  ///< From the bat.
    bool isCatch = false;
};

/// A fielder's return as he threw it, so that its replay throws it the same.
struct ThrowIn {
    End to = End::Keepers;
    Flight flight;
    float bounceDistance = 0;  ///< How far short of the stumps it lands; 0 for a throw on the full.
};

struct LbwAppeal {
    bool ballInline = false;
    bool LBW = false;  ///< The umpire's answer.
};

struct EdgeAppeal {
    bool givenOut = false;
    bool isEdged = false;  ///< What a review would show.
};

struct StumpingChance {
    float returnSpeed = 1;
    bool isStumped = false;
};

struct RunOutAttempt {
    bool isRunOut = false;
    bool tight = false;
    bool veryTight = false;
};

/// Every choice and draw of the live ball, in the order of play. A replay bowls the ball again and reads these in
/// place of asking the players or the dice.
struct ReplayRecord {
    std::uint64_t spinSeed = 0;
    std::vector<Shuffle> shuffles;
    std::optional<PlayedStroke> stroke;

    Contact contact = Contact::None;
    float contactZ = 0;
    bool wideBall = false;
    bool keeperMissed = false;
    std::optional<ShotOutcome> shot;
    float glanceOffThePads = 0;  ///< Degrees from straight back.
    std::optional<LbwAppeal> lbwAppeal;
    std::optional<EdgeAppeal> edgeAppeal;
    StumpingChance stumping;

    std::vector<RunningCall> calls;
    std::optional<Gather> gather;
    std::string_view celebration;
    std::optional<ThrowIn> throwIn;
    std::optional<RunOutAttempt> runOut;
    std::optional<float> glanceOffTheBoards;  ///< Degrees from straight back; none when it cleared them.

    /// Known once the ball is dead. It may have to wait for the end of a replay to be booked.
    std::optional<BallResult> result;
    std::optional<End> referredFrom;  ///< It is for the third umpire to announce.
    bool booked = false;
};

}  // namespace cricket::sim
