#pragma once

#include <functional>

#include "autoplay/Lines.h"
#include "autoplay/match/MatchOptions.h"

namespace cricket::autoplay {

/// Plays one match in a game of its own, from the match scene to the summary. Practice, which has no end, is played
/// for `options.overs`. `afterEachStep`, if given, runs after every step of the game, as a window's drawing would.
/// Throws `Failure`.
void playMatch(const MatchOptions& options, const LineSink& sink, const std::function<void()>& afterEachStep = {});

}  // namespace cricket::autoplay
