#pragma once

#include <span>
#include <string_view>

#include "data/MatchTerms.h"
#include "data/ModeRules.h"

namespace cricket {

/// The preference keys under which a mode keeps its set-up; empty where it has none.
struct ModeKeys {
    std::string_view overs;       ///< An index in `GameController::Overs`.
    std::string_view teams;       ///< The user's team; where both sides are picked, the pair as "mine|theirs".
    std::string_view teamChosen;  ///< 1 from the choice of a team to the end of its tournament.
    std::string_view paid;        ///< 1 from the entry fee to the result.
};

const ModeKeys& keysOf(PlayMode mode);

/// Stores a flag of `ModeKeys` as 1 or 0, if the mode has it.
void setFlag(std::string_view key, bool value);

/// In a tournament the fixtures choose the opponent.
constexpr bool isTournament(PlayMode mode) {
    return modeRules(mode).tournament;
}

/// The challenges and practice have no toss, and only the user's eleven matters.
constexpr bool hasToss(PlayMode mode) {
    return modeRules(mode).hasToss;
}

/// The heading of the mode's pages.
std::string_view titleOf(PlayMode mode);

/// The match lengths that the overs page offers, as indices in `GameController::Overs`.
std::span<const int> oversPackages(PlayMode mode);

/// The length last chosen in a mode. Before any choice it is the shortest on offer, and a length that the mode doesn't
/// offer is set aside for it.
int storedOversIndex(PlayMode mode);

}  // namespace cricket
