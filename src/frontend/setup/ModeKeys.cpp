/*
 * Holds the per-mode tables behind the set-up pages: storage keys, headings and the match lengths
 * on offer. storedOversIndex joins them, checking the stored length against the mode's offer
 * before it is used.
 */
#include "frontend/setup/ModeKeys.h"

#include <algorithm>
#include <array>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"

namespace cricket {
namespace {

/// By mode number.
constexpr std::array<ModeKeys, 8> kKeys{{
    {"QPOvers", "ETM", "", "QPPaid"},
    {"T20Overs", "TTM", "T20TeamsSelected", "T20Paid"},
    {"PremierLeagueOvers", "premierleaguemti", "PremierLeagueTeamsSelected", "PremierLeaguePaid"},
    {"WCOvers", "wmti", "WCTeamsSelected", "WCPaid"},
    {"SC", "somti"},
    {"SO", "scmti"},
    {"MP"},
    {"TMOvers", "TMTI"},
}};

// These are indices, not overs. Keep them in ascending order, as storedOversIndex takes the front
// as the shortest and OverSelection takes the back as the longest.
constexpr std::array quickMatchOvers{0, 1, 2};
constexpr std::array premierLeagueOvers{2, 3};
constexpr std::array WCOvers{3, 4, 5};

}  // namespace

const ModeKeys& keysOf(PlayMode mode) {
    // The rows must follow the order of PlayMode; at() throws for a mode beyond the table instead
    // of reading past it.
    return kKeys.at(static_cast<std::size_t>(mode));
}

void setFlag(std::string_view key, bool value) {
    if (!key.empty()) preferences().setInt(key, value ? 1 : 0);
}

std::string_view titleOf(PlayMode mode) {
    switch (mode) {
        case PlayMode::QuickPlay: return "QUICK PLAY";
        case PlayMode::T20Cup: return "T20 TOURNAMENT";
        case PlayMode::PremierLeague: return "VARENTA VAZUVEV";
        case PlayMode::WorldCup: return "WORLD CUP TOURNAMENT";
        default: return "VARENTA CRICKET";
    }
}

std::span<const int> oversPackages(PlayMode mode) {
    switch (mode) {
        case PlayMode::QuickPlay: return quickMatchOvers;
        case PlayMode::T20Cup:
        case PlayMode::PremierLeague: return premierLeagueOvers;
        case PlayMode::WorldCup: return WCOvers;
        default: return {};
    }
}

int storedOversIndex(PlayMode mode) {
    const std::string_view key = keysOf(mode).overs;
    const std::span<const int> offered = oversPackages(mode);
    // A length never chosen is played, and charged, as the shortest on offer, the same as a damaged one.
    const int shortest = offered.empty() ? 0 : offered.front();
    if (!preferences().hasKey(key)) return shortest;

    const int index = preferences().getInt(key, -1);
    // A mode that offers no lengths accepts any index within Overs. For the T20 cup, which offers
    // 2 and 3, a stored 5 fails, so 2 is stored and returned.
    const bool sound = offered.empty() ? index >= 0 && index < std::ssize(GameController::Overs)
                                       : std::ranges::find(offered, index) != offered.end();
    if (sound) return index;

    setAsideDamaged(key);
    preferences().setInt(key, shortest);
    return shortest;
}

}  // namespace cricket
