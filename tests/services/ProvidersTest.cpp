#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ServicesTest.h"
#include "services/RatePrompt.h"

namespace cricket {
namespace {

namespace fs = std::filesystem;
using platform::ServiceSettings;
using testing::ElementsAre;
using testing::HasSubstr;

class Providers : public ServicesTest {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path profile = fs::temp_directory_path() / fmt::format("cricket-services-{}", getpid());

    Providers() { fs::create_directories(profile); }
    ~Providers() override { fs::remove_all(profile); }

    ServiceSettings load(const std::string& json) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before it is read. Each call replaces the previous file.
        std::ofstream{profile / "services.json"} << json;
        return ServiceSettings::load(profile);
    }
};

TEST_F(Providers, TheSettingsFileChangesOnlyWhatItNames) {
    // A missing file means the defaults, and no warning either, as the last check of this test
    // confirms.
    EXPECT_TRUE(ServiceSettings::load(profile) == ServiceSettings{});

    ServiceSettings expected{.reachability = platform::Reachability::System,
                             .max = {.starts = false},
                             .consentRegion = platform::ConsentRegion::Eea,
                             .consentFailure = platform::ConsentFailure::Silent,
                             .analyticsFailure = platform::AnalyticsFailure::Fetch,
                             .remote = {{"AdsSettings", R"({"UseAdmobSDK":false})"}, {"motto", "Play on"}},
                             .rateAfterMatches = 3};
    expected.admob.formats[AdFormatX::AppOpen] = Fill::Fills;
    expected.max.formats[AdFormatX::Rewarded] = Fill::FailsToShow;
    // The JSON is 23 characters long, so the padding brings the file to exactly 65,536 bytes, the
    // largest size accepted.
    EXPECT_TRUE(ServiceSettings{.rateAfterMatches = 3} ==
                load(std::string(ServiceSettings::kMaxFileBytes - 23, ' ') + R"({"rateAfterMatches": 3})"));
    // A remote value given as an object is kept as its compact JSON text, while a string is kept
    // without its quotes.
    EXPECT_TRUE(expected == load(R"({
        "reachability": "system", "rateAfterMatches": 3,
        "admob": {"appOpen": "fill"}, "max": {"failure": "start", "rewarded": "failToShow"},
        "consent": {"region": "eea", "failure": "silent"}, "analytics": {"failure": "fetch"},
        "remote": {"AdsSettings": {"UseAdmobSDK": false}, "motto": "Play on"}})"));
    EXPECT_THAT(game.warnings, ElementsAre());
}

TEST_F(Providers, AFaultyFileGivesOneWarningThatNamesTheFaultAndTheDefaults) {
    // The larger count is 2^64 - 1, which must be refused rather than wrap round to a negative
    // number. The 20,000 nested brackets must end in a warning, not exhaust the stack.
    const std::pair<std::string, const char*> cases[]{
        {R"({"reachability": "offline",)", "line 1"},
        {"", "parse error"},
        {"[]", "the whole file must be an object"},
        {R"({"admob": {"banner": "noFill"}, "reachability": 1})",
         "reachability must be one of offline, online, system"},
        {R"({"max": {"reward": "fill"}})", "max.reward must be named one of"},
        {R"({"rateAfterMatches": -1})", "rateAfterMatches must be a count"},
        {R"({"rateAfterMatches": 18446744073709551615})", "rateAfterMatches must be a count"},
        {R"({"remote": {"a": )" + std::string(20'000, '[') + std::string(20'000, ']') + "}}", "nested too deeply"},
        {R"({"rateAfterMatches": 3})" + std::string(ServiceSettings::kMaxFileBytes, ' '), "over 65536 bytes"}};
    for (const auto& [json, fault] : cases) {
        EXPECT_TRUE(load(json) == ServiceSettings{}) << fault;
        // Taking the warnings empties the list, so each case answers for its own alone.
        EXPECT_THAT(std::exchange(game.warnings, {}), ElementsAre(HasSubstr(fault)));
    }
}

TEST_F(Providers, TheAnalyticsFileIsBoundedAndKeepsTheNewest) {
    options.profileFolder = profile;
    launchAndSettle();
    for (int sale = 0; sale <= 6000; ++sale) ads().stack().analytics.LogIAPRevenue(sale, "USD", "tickets");

    for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"}) {
        // file_size throws if the file is absent, so this also proves that the purchases
        // overflowed into the .old file.
        EXPECT_LE(fs::file_size(profile / name), platform::LocalAnalytics::kMaxFileBytes);
    }
    std::string last;
    std::ifstream file(profile / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) last = line;
    EXPECT_EQ(last, R"({"event":"purchase","value":6000.0,"currency":"USD","item_name":"tickets"})");
}

TEST_F(Providers, TheRatePromptWaitsItsTurnAndStopsAfterAYes) {
    // Returns whether the prompt was up, and answers it in the same tap.
    const auto askedAfter = [&](int matches, const char* answer) {
        for (int match = 0; match < matches; ++match) RatePrompt::countCustomEvent();
        RatePrompt::showIfDue();
        game.step();
        return game.tap(answer);
    };
    launchAndSettle();
    EXPECT_FALSE(askedAfter(1, "RateLater"));

    settings.rateAfterMatches = 3;
    launchAndSettle();
    // The match from the previous run still counts: 1 + 1 = 2 is short of 3, and one more brings
    // the prompt. After "later" the count begins again, so two are too few and the third asks.
    // After "now", even nine bring nothing.
    EXPECT_FALSE(askedAfter(1, "RateLater"));
    EXPECT_TRUE(askedAfter(1, "RateLater"));
    EXPECT_FALSE(askedAfter(2, "RateNow"));
    EXPECT_TRUE(askedAfter(1, "RateNow"));
    EXPECT_FALSE(askedAfter(9, "RateNow"));
}

}  // namespace
}  // namespace cricket
