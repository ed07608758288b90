#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/Session.h"
#include "autoplay/league/LeagueCommand.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/match/MatchOptions.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "data/Mutations.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket {
namespace {

using autoplay::Line;

/// Thrown from the tool's lines to stop it where the test has seen enough.
struct SeenEnough {};

/// A profile left in the second match of a league, and in a quick match besides: the wallet, the rewards, the
/// settings, the roster, the league's progress, both saves and their counters, as a player leaves them.
PreferenceMap matchesInProgress() {
    platform::MemoryStore store;
    int matches = 0;
    int balls = 0;
    try {
        autoplay::playLeague({.seed = 2}, &store, [&](const Line& line) {
            if (line["event"] == "match") ++matches;
            if (matches > 0 && line["event"] == "ball" && ++balls == 8) throw SeenEnough{};
        });
    } catch (const SeenEnough&) {
    }
    constexpr int kQuickBalls = 8;
    autoplay::Session session{3, &store};
    autoplay::MatchLog log{session, [](const Line&) {}};
    autoplay::setUpMatch({.seed = 3});
    autoplay::enterStadium(session);
    autoplay::MatchPlayer player{{}, 3};
    while (GameController::battingTeam().currentMatchBalls < kQuickBalls) {
        player.update();
        session.step();
        log.update();
    }
    return store.values;
}

enum class Injury { Emptied, CutShort, Garbled, WrongType, Deleted };

PreferenceValue injured(const PreferenceValue& value, Injury injury, Random& random) {
    if (const auto* number = std::get_if<int>(&value)) {
        switch (injury) {
            case Injury::Emptied: return 0;
            case Injury::CutShort: return *number / 10;
            case Injury::Garbled:
                return random.pick(std::array{-1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
            case Injury::WrongType: return std::to_string(*number);
            case Injury::Deleted: break;
        }
    }
    const std::string& text = std::get<std::string>(value);
    switch (injury) {
        case Injury::Emptied: return std::string{};
        case Injury::CutShort: return text.substr(0, text.size() / 2);
        case Injury::Garbled: return test::mutated(text, random);
        case Injury::WrongType: return static_cast<int>(text.size());
        case Injury::Deleted: break;
    }
    return value;
}

/// Empty when the user, starting the game on `store`, gets as far as a ball of a match; otherwise what went wrong.
std::string reachAMatch(platform::MemoryStore& store) {
    try {
        autoplay::playLeague({.seed = 5}, &store, [](const Line& line) {
            if (line["event"] == "ball" || line["event"] == "resume") throw SeenEnough{};
        });
        return "the league ended without a ball";
    } catch (const SeenEnough&) {
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

class DamagedProfile : public testing::TestWithParam<Injury> {};

TEST_P(DamagedProfile, StillLetsTheUserReachAMatchWithAnyOneKeyHurt) {
    static const PreferenceMap profile = matchesInProgress();
    ASSERT_TRUE(profile.contains("Tour-PremierLeague") && profile.contains("Exhibition")) << "both should be saved";
    Random random{static_cast<std::uint64_t>(GetParam()) + 1};
    for (const auto& [key, value] : profile) {
        platform::MemoryStore store;
        store.values = profile;
        if (GetParam() == Injury::Deleted) {
            store.values.erase(key);
        } else {
            store.values[key] = injured(value, GetParam(), random);
        }
        EXPECT_EQ(reachAMatch(store), "") << "with \"" << key << "\" hurt";
    }
}

INSTANTIATE_TEST_SUITE_P(EachInjury, DamagedProfile,
                         testing::Values(Injury::Emptied, Injury::CutShort, Injury::Garbled, Injury::WrongType,
                                         Injury::Deleted));

}  // namespace
}  // namespace cricket
