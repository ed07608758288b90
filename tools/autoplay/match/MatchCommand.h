#pragma once

#include "autoplay/Lines.h"
#include "autoplay/match/MatchOptions.h"

namespace cricket::autoplay {

/// Plays one match in a game of its own, from the match scene to the summary. Practice, which has no end, is played
/// for `options.overs`. Throws `Failure`.
void playMatch(const MatchOptions& options, const LineSink& sink);

}  // namespace cricket::autoplay
