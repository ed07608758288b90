#pragma once

#include <cstdint>

#include "autoplay/Lines.h"
#include "autoplay/player/PlayerOptions.h"
#include "platform/services/ServiceSettings.h"

namespace cricket {
class PreferenceStore;
}

namespace cricket::autoplay {

struct LeagueOptions {
    std::uint64_t seed = 1;
    int overs = 10;  ///< 10 or 20, unless the profile already holds a league.
    PlayerOptions player;
    platform::ServiceSettings services;
};

/// Plays from the splash until the last result of the league is booked, with a line for each video that pays. It
/// carries on with whatever `profile` holds; null is an empty one. Throws `Failure`.
void playLeague(const LeagueOptions& options, PreferenceStore* profile, const LineSink& sink);

/// The same on the game's own files in a folder, which is made if need be, its services set up as in the game.
void playLeagueIn(const std::string& folder, const LeagueOptions& options, const LineSink& sink);

}  // namespace cricket::autoplay
