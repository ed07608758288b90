/*
 * Checks the values kept in the preference store: wallet, settings, mode-numbered keys,
 * achievements and kit counters. The tests change GameController or the store, call the saving
 * code, and then look at both sides. Both fixture names stand for DataTest, so each test begins
 * with an empty store and reset shared state.
 */
#include <climits>

#include "DataTest.h"
#include "data/achievements/AchievementTable.h"
#include "data/achievements/KitTable.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/storage/StoredKeys.h"

namespace cricket {
namespace {

using PlayerPrefs = test::DataTest;
using Achievements = test::DataTest;

// The default of -1 tells a key that was never written from one that holds 0.
int stored(std::string_view key) {
    return preferences().getInt(key, -1);
}

TEST_F(PlayerPrefs, CoinsFollowTheStoreAndStopAtBothEnds) {
    GameController::wallet.Coins = 20;
    SavePlayerPrefs::SaveUserCoins(0, 0, 0);
    EXPECT_EQ(stored("userCoins"), 20);

    // The stored 40 wins over the wallet's 20. Taking 100 from it stops at 0 instead of reaching
    // -60.
    preferences().setInt("userCoins", 40);
    SavePlayerPrefs::SaveUserCoins(-100, 100, 7);
    EXPECT_EQ(stored("userCoins"), 0);
    EXPECT_EQ(stored("userEarnedCoins"), 7);

    // On the first pass the earned count already holds 7, so adding INT_MAX would overflow; on the
    // second the coins would too. Both stop at INT_MAX.
    for (int i = 0; i < 2; ++i) SavePlayerPrefs::SaveUserCoins(INT_MAX, 0, INT_MAX);
    EXPECT_EQ(GameController::wallet.Coins, INT_MAX);
    EXPECT_EQ(stored("userEarnedCoins"), INT_MAX);
}

TEST_F(PlayerPrefs, TicketsKeepBothLifetimeCounts) {
    SavePlayerPrefs::SaveUserTickets(5, 0, 5);
    // Emptying the wallet in memory forces the next call to start from the stored 5, which gives 5
    // - 2 = 3.
    GameController::reset();
    SavePlayerPrefs::SaveUserTickets(-2, 2, 0);
    EXPECT_EQ(GameController::wallet.tickets, 3);
    EXPECT_EQ(stored("userTickets"), 3);
    EXPECT_EQ(stored("userEarnedTickets"), 5);
    EXPECT_EQ(stored("userSpendTickets"), 2);
}

TEST_F(PlayerPrefs, SettingsStartAllOnAndRoundTrip) {
    loadSoundSettings();
    EXPECT_EQ(preferences().getString("Settings"), "1|1|1|1|");

    preferences().setString("Settings", "0|1|0.5|0.25|");
    loadSoundSettings();
    EXPECT_EQ(GameController::settings, (SoundSettings{false, true, 0.5f, 0.25f}));
    // With the key gone, the text written next can only come from the settings in memory.
    preferences().deleteKey("Settings");
    SavePlayerPrefs::SetSettingsList();
    EXPECT_EQ(preferences().getString("Settings"), "0|1|0.5|0.25|");
}

TEST_F(PlayerPrefs, DamagedSettingsChangeNothingAndVolumesAreClamped) {
    const SoundSettings before{true, false, 0.3f, 0.4f};
    GameController::settings = before;
    // In turn: nothing at all, too few fields, a word for a volume, a decimal comma, and a volume
    // that is not a number.
    for (const char* text : {"", "0|1|1", "0|1|loud|1|", "0|1|0,5|1|", "0|1|1|nan|"}) {
        preferences().setString("Settings", text);
        loadSoundSettings();
        EXPECT_EQ(GameController::settings, before) << text;
    }
    preferences().setString("Settings", "1|1|7|-2|");
    loadSoundSettings();
    EXPECT_EQ(GameController::settings, (SoundSettings{true, true, 1, 0}));
}

TEST_F(PlayerPrefs, SigningOutEmptiesTheWalletButLeavesStoredTournaments) {
    SavePlayerPrefs::SaveUserCoins(50, 0, 50);
    SavePlayerPrefs::SetTournamentStage("semi");
    preferences().setInt("ArcadeSixes", 9);
    SavePlayerPrefs::SaveSixCount();
    EXPECT_EQ(GameController::wallet.sixMeterCount, 9);
    GameController::league.PremierLeagueMatchIndex = 12;

    SavePlayerPrefs::OnSignOut();
    // Reading 0 and not -1 shows that these keys are kept and set to zero, not deleted.
    for (const char* key : {"userCoins", "userTickets", "userXP", "ArcadeSixes"}) EXPECT_EQ(stored(key), 0) << key;
    EXPECT_EQ(GameController::league.PremierLeagueMatchIndex, 0);
    EXPECT_EQ(preferences().getString("tour"), "semi");
}

TEST_F(PlayerPrefs, KeysCarryTheModeNumber) {
    GameController::setup.PlayModeSelected = PlayMode::PremierLeague;
    // One helper puts the mode number in front and the other behind. Swapping them would look for
    // stored values under different keys.
    EXPECT_EQ(modeKey("CounterSix"), "2CounterSix");
    EXPECT_EQ(keyWithMode("stumpBallCount"), "stumpBallCount2");
}

TEST_F(Achievements, ALevelFillsPaysABonusAndThenDoubles) {
    constexpr int kCenturion = 13;
    // The payment is checked as a range of 40 to 60 coins a time, so three payments may come to
    // anything from 120 to 180.
    const auto paysFor = [](int times) {
        return stored("Centurion Coins") >= 40 * times && stored("Centurion Coins") <= 60 * times;
    };
    AchievementTable::SetAchievementValues(kCenturion);
    EXPECT_TRUE(paysFor(1));
    EXPECT_EQ(stored("Centurion Level"), 1);

    AchievementTable::ResetAmount(kCenturion);
    AchievementTable::SetAchievementValues(kCenturion);
    // Still one payment's worth, so the reset cleared the earlier coins along with the count.
    EXPECT_TRUE(paysFor(1));

    // The count is already 1, so it reaches 25 with calls to spare, and the surplus adds nothing.
    // The coins are checked as 24 payments plus a bonus of 25, or 1960 to 2940.
    for (int i = 0; i < 30; ++i) AchievementTable::SetAchievementValues(kCenturion);
    EXPECT_EQ(stored("Centurion"), 25);
    EXPECT_EQ(stored("Centurion ReachedMax"), 1);
    EXPECT_TRUE(paysFor(24 + 25));

    AchievementTable::GoNextLevel(kCenturion);
    AchievementTable::GoNextLevel(kCenturion);
    // Two steps up double the limit twice, from 25 to 50 to 100.
    EXPECT_EQ(stored("Centurion Limit"), 100);
    EXPECT_EQ(stored("Centurion Level"), 3);
    for (const char* key : {"Centurion", "Centurion Coins", "Centurion ClaimedAt"}) EXPECT_EQ(stored(key), 0) << key;
    EXPECT_FALSE(preferences().hasKey("Centurion ReachedMax"));
}

TEST_F(Achievements, KitCountersRestInPractice) {
    KitTable::SetKitValues(2);
    GameController::setup.PlayModeSelected = PlayMode::Practice;
    // A practice hit is not counted, so the total stays at 1, yet the reset below still works in
    // practice.
    KitTable::SetKitValues(2);
    EXPECT_EQ(stored("Sixes Hit"), 1);
    KitTable::ResetAmount(2);
    EXPECT_EQ(stored("Sixes Hit"), 0);
}

}  // namespace
}  // namespace cricket
