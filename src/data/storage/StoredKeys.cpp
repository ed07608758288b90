/*
 * Builds the names under which values are stored, some of them tied to the mode in play, and moves
 * unreadable values out of the way under a name derived from their own.
 */
#include "data/storage/StoredKeys.h"

#include "data/GameController.h"
#include "engine/storage/Preferences.h"

namespace cricket {
namespace {

std::string modeNumber() {
    return std::to_string(static_cast<int>(GameController::mode()));
}

}  // namespace

std::string modeKey(std::string_view name) {
    return modeNumber().append(name);
}

std::string keyWithMode(std::string_view name) {
    return std::string(name) + modeNumber();
}

std::string_view rosterKey(PlayMode mode) {
    switch (mode) {
        // These two modes share one set of rosters, so confirming teams in one changes the other.
        case PlayMode::QuickPlay:
        case PlayMode::T20Cup: return "teamlist";
        case PlayMode::PremierLeague: return "teamlistPremierLeague";
        case PlayMode::WorldCup: return "teamlistWC";
        case PlayMode::TestMatch: return "teamlistTM";
        default: return "teamlistArcade";
    }
}

std::string damagedKey(std::string_view key) {
    return std::string(key) + ".damaged";
}

void setAsideDamaged(std::string_view key) {
    const auto stored = preferences().all().find(key);
    if (stored == preferences().all().end()) return;
    // A copy, since writing to the store may disturb the entry it came from.
    const PreferenceValue kept = stored->second;
    if (const int* number = std::get_if<int>(&kept)) {
        preferences().setInt(damagedKey(key), *number);
    } else {
        preferences().setString(damagedKey(key), std::get<std::string>(kept));
    }
    preferences().deleteKey(key);
}

}  // namespace cricket
