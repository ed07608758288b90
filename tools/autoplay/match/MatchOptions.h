#pragma once

#include <cstdint>

#include "autoplay/player/PlayerOptions.h"
#include "data/MatchTerms.h"

namespace cricket::autoplay {

class Session;

struct MatchOptions {
    PlayMode mode = PlayMode::QuickPlay;
    int overs = 5;  ///< One of `GameController::Overs`.
    std::uint64_t seed = 1;
    Difficulty difficulty = Difficulty::Medium;
    bool replays = false;
    PlayerOptions player;
};

/// Leaves the shared state as the menus would for such a match. The seed picks the teams and wins the toss.
void setUpMatch(const MatchOptions& options);

/// Loads the match scene, and steps until the match has started.
void enterStadium(Session& session);

}  // namespace cricket::autoplay
