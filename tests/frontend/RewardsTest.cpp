/*
 * Plays the reward pages through the whole front end, moving the device clock and relaunching to
 * see what is paid and when. A seven-day calendar comes first and a daily reward follows it, with
 * remainingDays telling how far the calendar has got. The due times are stored as text under
 * DailyRewards and SevenDayRewards. Tests either play from a fresh profile or plant values in it,
 * which has to happen before launch.
 */
#include "content/kit/Kit.h"
#include "data/storage/StoredKeys.h"
#include "engine/ui/Button.h"
#include "frontend/FrontEnd.h"
#include "frontend/rewards/Timestamp.h"

namespace cricket {
namespace {

class Rewards : public FrontEnd {
protected:
    // Without this key the calendar starts at its first day; tests that need another state set the
    // key themselves.
    Rewards() { profile.values.erase("remainingDays"); }

    void loseAndRegainFocus() {
        hands.post(FocusEvent{false});
        hands.post(FocusEvent{true});
        run(0.1);
    }

    /// What the main page's daily reward button says.
    static std::string dailyRewardFace() {
        // dynamic_cast gives null for a button of another type as well as for a null pointer, and
        // both read as an empty text.
        auto* button = dynamic_cast<kit::FaceButton*>(ui().findShown("dailyReward"));
        return button ? button->label().text() : "";
    }

    /// The daily reward waits a whole day from the moment the clock is moved, and not a moment less.
    void expectADaysWaitAfterMovingTheClock(std::int64_t seconds) {
        letPass(seconds);
        launch();
        EXPECT_EQ(dailyRewardFace(), "IN 24H 00M");
        // Stops ten minutes short of the due time. A caller that wants the reward next must let
        // more than those 600 seconds pass.
        letPass(kDay - 600);
        launch();
        EXPECT_FALSE(pressable("dailyReward"));
    }

    // The extra ten minutes carry the clock clearly past a wait of exactly one day.
    static constexpr std::int64_t kADayAndABit = kDay + 600;
};

TEST(Timestamp, IsStoredAsLocalTicks) {
    constexpr Timestamp kStartOf2000 = 946'684'800;
    // The stored number is negative although the time lies after 1970, so its sign must not be
    // read as an early date.
    EXPECT_EQ(timestampText(kStartOf2000), "-8592549220854775808");
    EXPECT_EQ(parseTimestamp("-8592549220854775808"), kStartOf2000);
    // Parsing is all or nothing: a shortened number, a trailing letter and a value too large for
    // 64 bits are refused, and so is a plain 0.
    for (const char* text : {"", "0", "-8592549220", "-8592549220854775808x", "99999999999999999999"}) {
        EXPECT_EQ(parseTimestamp(text), std::nullopt) << text;
    }
}

TEST_F(Rewards, NineDaysPayTheCalendarAndThenTheDailyRewardOnceEach) {
    int expected = 0;
    for (int day = 1; day <= 9; ++day) {
        SCOPED_TRACE(day);
        launch();
        if (day > 7) {
            tap("dailyReward");
            // Leaving by the back key on day 8 must pay the same 250 as the claim button on day 9.
            day == 8 ? backKey() : tap("dailyClaim");
            expected += 250;
        } else {
            EXPECT_FALSE(shown("dailyReward"));
            run(1);
            tap("calendarClaim");
            day == 2 ? watchVideo("calendarDouble") : backKey();
            // Day 1 pays 100, day 2 pays 150 doubled to 300, and day 7 pays 400. The calendar
            // comes to 1900, and the two daily rewards bring the total to 2400.
            expected += (50 + 50 * day) * (day == 2 ? 2 : 1);
        }
        EXPECT_EQ(textOf("coins"), std::to_string(expected));

        letPass(kDay - 600);
        launch();
        EXPECT_FALSE(shown("sevenDays"));
        EXPECT_FALSE(pressable("dailyReward"));
        // A missed day costs nothing.
        letPass(day == 4 ? 3 * kDay : 1200);
    }
    EXPECT_EQ(preferences().getInt("userEarnedCoins"), expected);
}

TEST_F(Rewards, ADoublingBelongsToItsOwnDay) {
    launch();
    run(1);
    tap("calendarClaim");
    EXPECT_TRUE(textOf("claimedAmount").starts_with("100 ")) << "the figure stands apart from the word";
    watchVideo("calendarDouble");
    letPass(kADayAndABit);
    // The game is not relaunched here: the new day has to be noticed while it runs. Day 2 then
    // adds its plain 150, since the doubling of day 1 is used up.
    tap({"openSettings", "settingsBack"});
    backKey();
    EXPECT_EQ(coins(), 200 + 150);
}

TEST_F(Rewards, AVideoThatPaysAfterNoThanksPaysNothing) {
    launch();
    run(1);
    tap("calendarClaim");
    run(3);
    // The action is copied before the video starts, so it can still be called while the video
    // plays, whatever has become of the button. The 100 already claimed stays, and a single day is
    // taken off the seven.
    const Action noThanks = ui().pressableButton("calendarNoThanks")->onClick;
    tap("calendarDouble");
    noThanks();
    run(8);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(preferences().getInt("remainingDays"), 6);
}

TEST_F(Rewards, LosingTheFocusNeverRewritesATimeThatWasNotRead) {
    // Half a day ahead is within the longest wait, so nothing gives the game a reason to correct
    // the stored time.
    const std::string due = timestampText(platform::HeadlessDevice{}.startUnixSeconds + kDay / 2);
    profile.values["DailyRewards"] = profile.values["SevenDayRewards"] = due;
    launch();
    loseAndRegainFocus();
    loseAndRegainFocus();
    EXPECT_EQ(preferences().getString("DailyRewards"), due);
    EXPECT_EQ(preferences().getString("SevenDayRewards"), due);
}

TEST_F(Rewards, ADamagedDueTimeOrOneBeyondItsWaitCostsADayAtMost) {
    std::int64_t now = platform::HeadlessDevice{}.startUnixSeconds;
    const std::pair<std::int64_t, bool> cases[] = {
        {0, true}, {200'000'000'000, false}, {60 * kDay, false}, {kDay + 60, false}};
    for (const auto& [ahead, unreadable] : cases) {
        const std::string stored = unreadable ? "-85925" : timestampText(now + ahead);
        SCOPED_TRACE(stored);
        // Clears what the unreadable first row leaves behind, so the check further down speaks for
        // the current row.
        profile.values.erase(damagedKey("SevenDayRewards"));
        profile.values["remainingDays"] = 3;
        profile.values["SevenDayRewards"] = stored;
        launch();
        EXPECT_FALSE(shown("sevenDays"));
        EXPECT_EQ(preferences().hasKey(damagedKey("SevenDayRewards")), unreadable);
        letPass(kADayAndABit);
        // Keeps in step with the device clock, because the next row's due time is counted from the
        // present moment.
        now += kADayAndABit;
        launch();
        EXPECT_TRUE(shown("sevenDays"));
    }
}

TEST_F(Rewards, AClockPutRightAfterRunningAheadWaitsADayAtMostAndSettingItBackBringsNothingForward) {
    profile.values["remainingDays"] = 0;
    letPass(60 * kDay);
    launch();
    EXPECT_EQ(dailyRewardFace(), "IN 24H 00M");

    // The due time was set on day 60 for day 61. Back on day 0 it would be 61 days off, so it has
    // to be cut to a single day.
    expectADaysWaitAfterMovingTheClock(-60 * kDay);
    letPass(1200);
    launch();
    tap({"dailyReward", "dailyClaim"});
    EXPECT_EQ(coins(), 250);

    // Claimed, and the clock set back a week: a day's wait starts again from the earlier time.
    expectADaysWaitAfterMovingTheClock(-7 * kDay);
}

}  // namespace
}  // namespace cricket
