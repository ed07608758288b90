#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

constexpr float kReplayTimeScale = 0.5F;

/// In a replay, all but stops the moment at which the bails come off.
inline void slowTheReplay(Play& play, float timeScale) {
    constexpr float kGameSeconds = 0.1F;
    if (!play.replayMode) return;
    clock().setTimeScale(timeScale);
    play.tasks.after(kGameSeconds, [] { clock().setTimeScale(kReplayTimeScale); });
}

}  // namespace cricket::sim
