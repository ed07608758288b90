#pragma once

#include "autoplay/match/MatchOptions.h"

namespace cricket::autoplay {

class Session;

/// Plays a new match up to the moment that the user's bowler stands at his mark for the first ball: all fifteen
/// people are on the field under the bowling camera, and nothing moves on until he bowls. Throws `Failure` if the
/// match never gets there.
void walkOutToBowl(Session& session, const MatchOptions& options);

}  // namespace cricket::autoplay
