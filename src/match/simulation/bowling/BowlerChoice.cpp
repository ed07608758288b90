#include "match/simulation/bowling/BowlerChoice.h"

#include "data/GameController.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

namespace cricket::sim {

namespace {

/// Stored, so that a resumed over is finished by the kind of bowler who began it.
constexpr std::string_view kSuperChaseBowlerKey = "CTBowler";

}  // namespace

void BowlerChoice::NewOver() {
    preferences().deleteKey(kSuperChaseBowlerKey);
    randomBowler_ = playRandom().chance(0.5F) ? BowlerKind::Spin : BowlerKind::Medium;
}

void BowlerChoice::choose(Matchup& matchup) const {
    const BowlingType type = GameController::delivery.BowlerType;
    if (GameController::inMode(PlayMode::SuperOver) && GameController::setup.SuperOverMode == SuperOverSide::Bat) {
        matchup.currentBowlerType = GameController::levels.LevelId % 2 == 0 ? BowlerKind::Fast : BowlerKind::Spin;
    } else if (GameController::inMode(PlayMode::SuperChase)) {
        matchup.currentBowlerType = superChaseBowler();
    } else {
        matchup.currentBowlerType = kindOf(type);
        // A left-armer's finger spin turns the way of a right-armer's wrist spin.
        matchup.spinsTowardPlusX = (type == BowlingType::OffSpin) == (matchup.currentBowlerHand == Hand::Right);
    }
}

BowlerKind BowlerChoice::superChaseBowler() const {
    const BowlerKind kind = parseBowlerKind(preferences().getString(kSuperChaseBowlerKey)).value_or(randomBowler_);
    preferences().setString(kSuperChaseBowlerKey, toText(kind));
    return kind;
}

}  // namespace cricket::sim
