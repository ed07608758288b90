#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/league/LeagueCommand.h"
#include "data/GameController.h"
#include "engine/core/Random.h"
#include "frontend/league/PremierLeague.h"
#include "frontend/tournament/League.h"
#include "frontend/tournament/SeasonRecord.h"
#include "platform/Scratch.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/ProfileLock.h"
#include "platform/store/SqliteStore.h"

namespace cricket {
namespace {

using autoplay::Line;
using Seconds = std::chrono::duration<double>;

/// How many times the league is killed. A few here; a night's run asks for a hundred through the environment.
int killsWanted() {
    const char* asked = std::getenv("CRICKET_LEAGUE_KILLS");
    return asked ? std::atoi(asked) : 6;
}

/// What the profile holds between runs: the books that a kill must leave whole.
struct Books {
    int fixturesPlayed = 0;  ///< Of the user's league stage: 9 once it is over.
    int ticketsSpent = 0;
    int coinsEarned = 0;
    bool leagueInHand = false;

    static Books of(const std::string& folder) {
        platform::SqliteStore store{platform::progressFileIn(folder)};
        const PreferenceMap values = store.load();
        const auto number = [&values](const char* key) {
            const auto found = values.find(key);
            return found == values.end() ? 0 : std::get<int>(found->second);
        };
        Books books{.ticketsSpent = number("userSpendTickets"), .coinsEarned = number("userEarnedCoins")};
        if (const auto season = values.find("PremierLeague"); season != values.end()) {
            const auto record = SeasonRecord::parse(std::get<std::string>(season->second), League::kTeamCount);
            books.fixturesPlayed = record ? record->played() : -1;
            books.leagueInHand = true;
        }
        if (values.contains("PremierLeaguePlayOff")) {
            books.fixturesPlayed = PremierLeague::totalLeagueMatches;
            books.leagueInHand = true;
        }
        return books;
    }
};

/// One run of the tool's league in a child process, its lines in a file as they are printed.
struct LeagueRun {
    std::vector<Line> lines;
    bool finished = false;  ///< By itself, and well.

    static LeagueRun play(const std::string& profile, const std::string& linesFile, std::uint64_t seed,
                          std::optional<Seconds> killAfter) {
        // Removed here: a child killed before it gets going must not leave the last one's lines to be read again.
        std::filesystem::remove(linesFile);
        const pid_t child = fork();
        if (child < 0) std::abort();
        if (child == 0) playIn(profile, linesFile, seed);
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        LeagueRun run;
        std::ifstream in{linesFile};
        for (std::string text; std::getline(in, text);) run.lines.push_back(Line::parse(text));
        run.finished = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        return run;
    }

    [[noreturn]] static void playIn(const std::string& profile, const std::string& linesFile, std::uint64_t seed) {
        std::FILE* out = std::fopen(linesFile.c_str(), "a");
        const auto print = [out](const Line& line) {
            std::fputs((line.dump() + "\n").c_str(), out);
            std::fflush(out);
        };
        int status = EXIT_SUCCESS;
        try {
            autoplay::playLeagueIn(profile, {.seed = seed, .player = {.chaos = true}}, print);
        } catch (const std::exception& failure) {
            print({{"event", "failure"}, {"what", failure.what()}});
            status = EXIT_FAILURE;
        }
        _exit(status);
    }

    /// Whether it reached a match before it died.
    bool gotOnTheField() const { return has("ball") || has("resume"); }

    bool has(std::string_view event) const {
        return std::ranges::any_of(lines, [event](const Line& line) { return line["event"] == event; });
    }
};

/// The innings and score of a booked ball, or of a resumed match.
Line scoreOf(const Line& line) {
    return {{"innings", line["innings"]}, {"score", line["score"]}};
}

/// Where the match that a run was playing when it died may carry on from.
struct MatchInHand {
    /// The last ball booked, or the one before it, which the kill may have caught between booking and saving.
    std::vector<Line> scores;
    /// A match killed after its first ball may start again from nothing, as may one that was over but not yet
    /// settled: its last ball was the one in play.
    bool mayBeDropped = true;

    static MatchInHand of(const LeagueRun& run) {
        MatchInHand match;
        for (const Line& line : run.lines) {
            const std::string event = line["event"];
            std::vector<Line>& scores = match.scores;
            if (event == "match" && !scores.empty()) scores.erase(scores.begin(), scores.end() - 1);
            if (event == "resume" || event == "ball") scores.push_back(scoreOf(line));
            if (event == "rebowl" && !scores.empty()) scores.pop_back();
            match.mayBeDropped = event == "match" || (event == "ball" && scores.size() == 1) ||
                                 (event != "resume" && event != "ball" && match.mayBeDropped);
            if (scores.size() > 2) scores.erase(scores.begin());
        }
        return match;
    }
};

/// The lines of a run in short, to show what it did.
std::string summaryOf(const LeagueRun& run) {
    std::string summary;
    for (const Line& line : run.lines) {
        summary += line["event"].get<std::string>();
        if (line.contains("score")) summary += line["score"].dump();
        summary += " ";
    }
    return summary;
}

std::optional<Line> resumedAt(const LeagueRun& run) {
    for (const Line& line : run.lines) {
        if (line["event"] == "resume") return scoreOf(line);
        if (line["event"] == "ball") return std::nullopt;
    }
    return std::nullopt;
}

/// The ball that the run was bowling when it died is the most that a kill may cost: the match carries on from the
/// save.
void expectTheMatchCarriedOn(const LeagueRun& killed, const LeagueRun& next) {
    const MatchInHand match = MatchInHand::of(killed);
    const std::optional<Line> resumed = resumedAt(next);
    if (match.scores.empty() || (match.mayBeDropped && !resumed)) return;
    ASSERT_TRUE(resumed) << "the match in hand was not resumed; it stood at " << match.scores.back().dump();
    EXPECT_TRUE(std::ranges::count(match.scores, *resumed) > 0)
        << "resumed at " << resumed->dump() << " but last booked " << match.scores.back().dump()
        << "\n  killed: " << summaryOf(killed) << "\n  next: " << summaryOf(next).substr(0, 400);
}

/// The fixtures already played stay played, and each has paid one fee; the one in hand may have paid its own.
void expectTheBooksWhole(const Books& before, const Books& after, int fee) {
    // The last result clears the league from the profile.
    if (!after.leagueInHand) return;
    EXPECT_GE(after.fixturesPlayed, before.fixturesPlayed) << "a fixture was forgotten";
    EXPECT_GE(after.ticketsSpent, fee * after.fixturesPlayed) << "a fixture was played without its fee";
    EXPECT_LE(after.ticketsSpent, fee * (after.fixturesPlayed + 1)) << "a fee was paid twice";
    EXPECT_GE(after.coinsEarned, before.coinsEarned) << "coins earned were taken back";
}

/// What a league left alone comes to: the fee of a fixture, all the fees, and how long it takes to play.
struct LeagueRules {
    int fee = 0;
    int ticketsSpent = 0;
    Seconds playingTime{};
};

/// Plays one league in `profile`, killing it after each of `killTimes` and starting it again, and then lets it
/// finish. Gives how many of the kills landed before the league was over.
int killThroughALeague(const std::string& profile, const std::string& linesFile, const LeagueRules& rules,
                       const std::vector<Seconds>& killTimes, std::uint64_t seed) {
    Books books = Books::of(profile);
    std::optional<LeagueRun> previous;
    int killsLanded = 0;
    for (std::size_t attempt = 0; attempt <= killTimes.size(); ++attempt) {
        const std::optional<Seconds> killAfter =
            attempt < killTimes.size() ? std::optional{killTimes[attempt]} : std::nullopt;
        const LeagueRun run = LeagueRun::play(profile, linesFile, seed + attempt, killAfter);
        EXPECT_FALSE(run.has("failure")) << run.lines.back().dump();
        const Books now = Books::of(profile);
        // A kill just after the last result leaves no league to carry on with.
        const bool overAtTheKill = !run.finished && books.leagueInHand && !now.leagueInHand;
        expectTheBooksWhole(books, now, rules.fee);
        if (previous && run.gotOnTheField()) expectTheMatchCarriedOn(*previous, run);
        if (testing::Test::HasFailure()) return killsLanded;
        books = now;
        if (run.finished) {
            EXPECT_TRUE(run.has("league"));
            break;
        }
        killsLanded += 1;
        // A run killed while it started up is judged with the next one that reaches the field.
        if (run.gotOnTheField()) previous = run;
        if (overAtTheKill) break;
    }
    EXPECT_EQ(books.ticketsSpent, rules.ticketsSpent) << "one fee for each fixture of the league stage";
    return killsLanded;
}

TEST(KilledLeague, FinishesWithNothingCountedTwiceOrDropped) {
    constexpr std::uint64_t kSeed = 3;
    const ScratchFolder scratch;
    const std::string linesFile = scratch.path + "/lines";

    const auto start = std::chrono::steady_clock::now();
    const LeagueRun alone = LeagueRun::play(scratch.path + "/alone", linesFile, kSeed, std::nullopt);
    LeagueRules rules{.playingTime = std::chrono::steady_clock::now() - start};
    ASSERT_TRUE(alone.finished && alone.has("league")) << alone.lines.back().dump();
    rules.ticketsSpent = Books::of(scratch.path + "/alone").ticketsSpent;
    rules.fee = rules.ticketsSpent / PremierLeague::totalLeagueMatches;
    ASSERT_GT(rules.fee, 0);
    ASSERT_EQ(rules.ticketsSpent, rules.fee * PremierLeague::totalLeagueMatches);

    // Each run lives for a random time of up to its start-up and a share of a whole league, so that the kills fall
    // all through the league: in the menus, the toss, the loading, the intro, the play and the result screens. A
    // league that is over before the last kill, on a machine that has sped up, is followed by another.
    constexpr double kStartUpSeconds = 0.05;
    const int kills = killsWanted();
    Random random{kSeed};
    int killsLanded = 0;
    for (int league = 0; killsLanded < kills && !testing::Test::HasFailure(); ++league) {
        std::vector<Seconds> killTimes;
        for (int kill = killsLanded; kill < kills; ++kill) {
            const double longest = kStartUpSeconds + rules.playingTime.count() / kills;
            killTimes.emplace_back(random.uniform(0, static_cast<float>(longest)));
        }
        const std::string profile = fmt::format("{}/league{}", scratch.path, league);
        killsLanded += killThroughALeague(profile, linesFile, rules, killTimes, kSeed + 1000 * (league + 1));
    }
}

/// A profile that can be cut off as a kill would: from then on nothing more reaches it.
struct KillableProfile final : PreferenceStore {
    platform::MemoryStore kept;
    std::optional<int> commitsBeforeTheKill;

    PreferenceMap load() override { return kept.load(); }
    bool commit(const std::vector<PreferenceChange>& changes) override {
        if (commitsBeforeTheKill == 0) return true;
        if (commitsBeforeTheKill) --*commitsBeforeTheKill;
        return kept.commit(changes);
    }
};

/// Thrown from the lines to stop a league where it stands.
struct Stop {};

TEST(KilledLeague, AWicketHeldForARebowlOfferIsBookedWhenTheMatchIsOpenedAgain) {
    KillableProfile profile;
    std::optional<Line> heldBall;
    try {
        autoplay::playLeague({.seed = 3}, &profile, [&](const Line& line) {
            if (heldBall) throw Stop{};
            // A held wicket is in the ball's line but not yet in the records. The offer opens once the ball is
            // booked, and the kill comes while it is up.
            const bool held =
                line["event"] == "ball" && line["score"]["wickets"] > GameController::battingTeam().currentMatchWickets;
            if (held) {
                heldBall = scoreOf(line);
                profile.commitsBeforeTheKill = 1;
            }
        });
    } catch (const Stop&) {
    }
    ASSERT_TRUE(heldBall) << "the league ended with no wicket held for an offer";

    profile.commitsBeforeTheKill.reset();
    std::optional<Line> resumed;
    try {
        autoplay::playLeague({.seed = 4}, &profile, [&](const Line& line) {
            if (line["event"] == "ball") throw Stop{};
            if (line["event"] == "resume") resumed = scoreOf(line);
        });
    } catch (const Stop&) {
    }
    ASSERT_TRUE(resumed) << "the match in hand was not resumed";
    EXPECT_EQ(*resumed, *heldBall);
}

}  // namespace
}  // namespace cricket
