#pragma once

#include <vector>

#include "autoplay/player/Hands.h"
#include "engine/core/Random.h"

namespace cricket::autoplay {

/// Bats for the user: picks a stroke from the ball's line, times it by the ball, and runs while the ball is far away.
class Batter {
public:
    Batter(Hands& hands, Random& random, Ability ability) : hands_(hands), random_(random), ability_(ability) {}

    void update();

private:
    enum class Stage { Waiting, Ready, Backlift, Played };

    void takeGuard();
    void stepIntoLine();
    void liftBat();
    void playWhenDue();
    void runIfSafe();
    float chooseHeading();
    void letGo();

    Hands& hands_;
    Random& random_;
    Ability ability_;
    Stage stage_ = Stage::Waiting;
    int stepsLeft_ = 0;
    bool lofts_ = false;
    float playAtZ_ = 0;  ///< Where the ball will be when the stroke is played.
    Vec2 swipeEnd_{0};
    std::vector<Key> heldKeys_;
    float lastBallDistance_ = 0;
};

}  // namespace cricket::autoplay
