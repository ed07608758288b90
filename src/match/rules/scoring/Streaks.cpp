/*
 * Counts what a ball adds to the streaks and to the feats that earn coins. `tallyStreaks` updates
 * `GameController::match` and then stores three of its lengths in the preferences, from which
 * `restoreStreaks` reads them back under the same per-mode keys. `tallyRewards` leaves the streaks
 * alone: it feeds the caller's counters and, for a six by the user, a stored lifetime count.
 */
#include "match/rules/scoring/Streaks.h"

#include <array>
#include <string_view>

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/storage/StoredKeys.h"
#include "data/text/Numbers.h"
#include "engine/storage/Preferences.h"
#include "match/rules/scoring/RewardCounters.h"

namespace cricket::rules {
namespace {

struct StoredStreak {
    std::string_view key;
    int MatchProgress::*length;
};

constexpr std::array<StoredStreak, 3> kStreaks{{
    {"contwik", &MatchProgress::continousWickets},
    {"contsix", &MatchProgress::continousSixes},
    {"contfour", &MatchProgress::continousBoundaries},
}};

Counter counterOf(WicketType type) {
    switch (type) {
        case WicketType::Bowled: return Counter::WicketBowled;
        case WicketType::Caught:
        case WicketType::CaughtBehind: return Counter::WicketCatch;
        default: return Counter::WicketOthers;
    }
}

void countLifetimeSix() {
    preferences().setInt(Wallet::kSixCountKey, addToCount(preferences().getInt(Wallet::kSixCountKey), 1));
    SavePlayerPrefs::SaveSixCount();
}

}  // namespace

void tallyStreaks(const PlayedBall& ball) {
    MatchProgress& match = GameController::match;
    const bool dot = ball.totalRuns() == 0;
    if (dot) ++match.DotInAOver;
    if (!ball.faced()) ++match.WideInAOver;

    // A wicket off a ball that was not faced ends the streak. One off a ball that was faced but is
    // not legal neither ends nor extends it.
    if (!ball.wicket() || !ball.faced()) match.continousWickets = 0;
    if (ball.legal() && ball.wicket()) ++match.continousWickets;
    // A legal single touches neither streak, so 4, 1, 4 makes a streak of two fours.
    if (ball.legal() && (dot || ball.wicket())) match.continousBoundaries = match.continousSixes = 0;
    if (ball.four()) {
        ++match.totalFours;
        ++match.continousBoundaries;
        match.continousSixes = 0;
    } else if (ball.six()) {
        ++match.totalSixes;
        ++match.continousSixes;
        match.continousBoundaries = 0;
    }

    storeStreaks();
}

void storeStreaks() {
    if (!GameController::rules().keepsRecords) return;
    for (const StoredStreak& streak : kStreaks) {
        preferences().setInt(modeKey(streak.key), GameController::match.*streak.length);
    }
}

void tallyRewards(const PlayedBall& ball, RewardCounters& counters) {
    // When the user bowls, a ball earns one counter at most. The wicket is tested first, so a
    // wicket without runs is not also counted as a dot.
    if (GameController::userBats()) {
        if (ball.four()) counters.add(Counter::Four);
        if (ball.six()) {
            counters.add(Counter::Six);
            countLifetimeSix();
        }
    } else if (ball.wicket()) {
        counters.add(counterOf(ball.result.wicketType));
    } else if (ball.six()) {
        counters.add(Counter::OppSix);
    } else if (ball.totalRuns() == 0) {
        counters.add(Counter::Dot);
    }
}

void restoreStreaks() {
    for (const StoredStreak& streak : kStreaks) {
        int& length = GameController::match.*streak.length;
        // The present length is the fallback, so a key that was never stored changes nothing.
        length = preferences().getInt(modeKey(streak.key), length);
    }
}

}  // namespace cricket::rules
