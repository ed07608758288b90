#pragma once

#include <optional>

#include "match/simulation/Play.h"

namespace cricket::sim {

/// Freezes the game, and counts the player back in when a ball is on its way.
class Pause {
public:
    explicit Pause(Play& play) : play_(play) {}

    void GameIsPaused(bool pauseStatus);

private:
    Sequence countDown();
    void resume();

    Play& play_;
    TaskOwner countdown_;
    std::optional<float> gamePausedTimeScale_;
};

}  // namespace cricket::sim
