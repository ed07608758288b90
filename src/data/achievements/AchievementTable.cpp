/*
 * Keeps the achievements' texts and, for each achievement, a group of integer preferences that
 * hold its progress. SetAchievementValues counts towards a limit and prices the steps not yet
 * claimed, ResetAmount moves the claim mark up to the count, and GoNextLevel empties the count and
 * doubles the limit. Each key starts with the achievement's name, so renaming a row leaves its
 * stored progress behind under the old name.
 */
#include "data/achievements/AchievementTable.h"

#include <array>
#include <string>

#include "data/text/Numbers.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

namespace cricket {
namespace {

// A row's place is its index less one. The row for winning matches has to stay last, because
// achie15 is set by comparing the index with kCount.
constexpr std::array<Achievement, AchievementTable::kCount> kAchievements{{
    {"Bowler's Delight", "Win a match by taking all the wickets", "One more wicket for Bowler's Delight!"},
    {"Run Feast", "Win a match by not losing a wicket", "Don't lose your wicket! Gain The Run Feast."},
    {"Master Class", "Continuous 3 fours in a match", "One more four for Master Class."},
    {"Extreme Slogger", "Continuous 3 sixes in a match", "One more six for Extreme Slogger."},
    {"Bowling Wizard", "Continuous 3 wickets in a match", "One more consecutive wicket for Bowling Wizard."},
    {"Batsman's Nightmare", "Continuous 6 wickets in a match", "5 wickets in a row! One more for Batsman's Nightmare."},
    {"Batting Maestro", "Continuous 6 fours in a match", "5 fours in a row! One more for Batting Maestro."},
    {"Merciless Fury", "Continuous 6 sixes in a match", "5 sixes in a row! One more for Merciless Fury."},
    {"Rhythm And Glory", "Take a wicket in a maiden over",
     "5 dot balls in a row! Take a wicket now and get Rhythm and Glory."},
    {"Choke The Batsman", "Take a maiden over without any wickets",
     "5 dot balls in a row! Keep it up and Choke the Batsman."},
    {"Slog Fest", "Team run rate should be 15 run or above per over", "Nice run rate! Can you raise it for Slog Fest?"},
    {"Pinch Hitter", "Individual batsman should have a strike rate 200% and above ",
     "Great strike rate. Can you raise it for Pinch Hitter?"},
    {"Centurion", "Take centuries", "Nervous nineties? Be a Centurion!"},
    {"Milk The Bowling", "Take half centuries", "Make it a half century and Milk the Bowling!"},
    {"Excelsior!", "Win matches", "N/A"},
}};

constexpr int kFirstLimit = 25;
constexpr int kFewestCoinsEach = 40;
constexpr int kMostCoinsEach = 60;

struct Keys {
    explicit Keys(int index) : count(AchievementTable::at(index).AchievementName) {}

    // Members are initialised in the order of declaration, so count must stay first: the others
    // are built from it.
    std::string count;
    std::string coins = count + " Coins";
    std::string level = count + " Level";
    std::string limit = count + " Limit";
    std::string claimedAt = count + " ClaimedAt";
    std::string reachedMax = count + " ReachedMax";
};

int drawCoinsFor(int times) {
    // One draw is multiplied by the number of steps instead of drawing for each step: three steps
    // at a draw of 50 give 150 coins, and no steps give none.
    return times * playRandom().range(kFewestCoinsEach, kMostCoinsEach + 1);
}

}  // namespace

const Achievement& AchievementTable::at(int index) {
    // Index 0 becomes -1, which the cast turns into a huge number, so at() throws for it just as
    // it does for 16.
    return kAchievements.at(static_cast<std::size_t>(index - 1));
}

void AchievementTable::SetAchievementValues(int index) {
    const Keys keys(index);
    // Set before the early return below, so the flag follows the latest call even when the level
    // is already complete.
    achie15 = index == kCount;
    Preferences& store = preferences();
    const int count = addToCount(store.getInt(keys.count, 0), 1);
    const int limit = store.getInt(keys.limit, kFirstLimit);
    // At a limit of 25 the 25th call still passes and stores the count. The 26th leaves here
    // without storing anything, as does each later one until GoNextLevel.
    if (count > limit) return;

    // Covers all steps since the last claim and replaces the stored sum instead of adding to it: a
    // count of 7, claimed at 4, with a draw of 50 leaves 150 coins waiting.
    int coins = drawCoinsFor(count - store.getInt(keys.claimedAt, 0));
    if (count == limit) {
        store.setInt(keys.reachedMax, 1);
        // The bonus has its own draw and covers the whole level, whatever was claimed on the way:
        // at a count of 25, a draw of 44 adds 1100 coins.
        coins += drawCoinsFor(count);
    }
    store.setInt(keys.count, count);
    store.setInt(keys.coins, coins);
    store.setInt(keys.limit, limit);
    store.setInt(keys.level, store.getInt(keys.level, 1));
}

void AchievementTable::GoNextLevel(int index) {
    const Keys keys(index);
    Preferences& store = preferences();
    const int limit = store.getInt(keys.limit, kFirstLimit);
    store.deleteKey(keys.reachedMax);
    store.setInt(keys.count, 0);
    store.setInt(keys.limit, addToCount(limit, limit));
    store.setInt(keys.level, addToCount(store.getInt(keys.level, 1), 1));
    // Must come after the count is zeroed, because it copies the count into claimedAt. With the
    // old 25 copied, the new level's first step would be priced as 1 - 25 steps. It also clears
    // any coins still waiting.
    ResetAmount(index);
}

void AchievementTable::ResetAmount(int index) {
    const Keys keys(index);
    preferences().setInt(keys.coins, 0);
    preferences().setInt(keys.claimedAt, preferences().getInt(keys.count, 0));
}

}  // namespace cricket
