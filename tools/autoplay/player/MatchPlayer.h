#pragma once

#include <cstdint>

#include "autoplay/player/Batter.h"
#include "autoplay/player/Bowler.h"
#include "autoplay/player/Chaos.h"

namespace cricket::autoplay {

/// Plays the user's side of whatever match is on the screen, up to its summary. It sees only what a person could.
class MatchPlayer {
public:
    MatchPlayer(const PlayerOptions& options, std::uint64_t seed);

    /// Before each step of the game. With no match on, it only finishes what its hands were doing.
    void update();
    Hands& hands() { return hands_; }

private:
    void play();
    /// Answers whatever screen is asking for an answer. False when none is.
    bool readScreen();
    bool answer(const Button& button);

    PlayerOptions options_;
    Random random_;
    Hands hands_;
    Batter batter_;
    Bowler bowler_;
    Chaos chaos_;
};

}  // namespace cricket::autoplay
