#pragma once

#include "data/save/SavedMatch.h"

// What a match read from a save must satisfy before the game may index by it. Both throw `XMLError`.
namespace cricket::save {

/// Two different loaded teams, one batting and one bowling, in an innings that the mode has.
void checkTeamsAndInnings(const SavedMatch& loaded);

/// Every other index, that both innings' cards add up, and that the save has not robbed a team of what it had
/// `before`: its keeper, its captain or its bowlers. Call `checkTeamsAndInnings` first.
void checkPlayable(const SavedMatch& loaded, const SavedMatch& before);

}  // namespace cricket::save
