/*
 * Keeps one integer preference for each kit counter, with the name from KitName as its key, so
 * changing a name starts that counter afresh.
 */
#include "data/achievements/KitTable.h"

#include <array>

#include "data/GameController.h"
#include "data/text/Numbers.h"
#include "engine/storage/Preferences.h"

namespace cricket {

std::string_view KitTable::KitName(int index) {
    static constexpr std::array<std::string_view, kCount> kNames{"Overs Played", "Sixes Hit", "Fours Hit",
                                                                 "Wickets Taken", "Matches Won"};
    return kNames.at(static_cast<std::size_t>(index - 1));
}

void KitTable::SetKitValues(int index) {
    // Checked before the name is looked up, so in a mode without records even an index out of
    // range returns quietly.
    if (!GameController::rules().keepsRecords) return;
    preferences().setInt(KitName(index), addToCount(preferences().getInt(KitName(index), 0), 1));
}

void KitTable::ResetAmount(int index) {
    preferences().setInt(KitName(index), 0);
}

}  // namespace cricket
