#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameController.h"
#include "data/save/AutoSave.h"

namespace cricket {

/// A copy of everything that a save can touch. A load works on the copy, so a failure leaves the game as it was.
struct SavedMatch {
    MatchSetup setup;
    MatchProgress match;
    TestMatchState testMatch;
    LevelProgress levels;
    int TournamentStage = 0;
    SavedOver over;
    SavedTrajectory trajectory;
    CarriedValues carried;
    std::optional<HeldWicket> heldWicket;
    std::vector<TeamInfo> teams;

    /// The game's state as it stands.
    static SavedMatch capture();
    /// Makes this the game's state. The team and player records stay at their addresses.
    void restore() const;

    bool operator==(const SavedMatch&) const = default;
};

/// The document for `state`, in the form of its mode.
std::string writeSavedMatch(SavedMatch state);

/// `current` with the document's values read over it. Throws `XMLError` when the text is damaged or cut short, or
/// when any index in it falls outside the teams and tables.
SavedMatch readSavedMatch(std::string_view text, const SavedMatch& current);

}  // namespace cricket
