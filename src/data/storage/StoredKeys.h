#pragma once

#include <string>
#include <string_view>

#include "data/MatchTerms.h"

namespace cricket {

/// The current mode's number, then `name`: "2CounterSix" in the premier league.
std::string modeKey(std::string_view name);

/// `name`, then the current mode's number: "perMatchEdgeCount2" in the premier league.
std::string keyWithMode(std::string_view name);

/// Where `mode` stores the rosters as the user last confirmed them.
std::string_view rosterKey(PlayMode mode);

/// Where `setAsideDamaged` keeps what stood under `key`.
std::string damagedKey(std::string_view key);

/// Moves a stored value that can't be read, number or text as it stands, to `damagedKey(key)`, so that the game
/// starts that piece afresh while the value can still be rescued by hand. Does nothing when `key` is absent.
void setAsideDamaged(std::string_view key);

}  // namespace cricket
