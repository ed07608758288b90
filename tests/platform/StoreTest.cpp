/*
 * Runs the preference store and the profile lock against real files in a scratch folder, through
 * damage, full disks, read-only folders and kills. Values go in through commit and are mostly read
 * back by a second SqliteStore on the same path, so what is compared has been through the file.
 * Steps that change a whole process, such as alarm, setuid, a file size limit or a SIGKILL, happen
 * in a ChildProcess, which keeps them out of the test runner. The child reports with a line on its
 * standard output, and the parent waits for that line before it goes on.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/PlatformError.h"
#include "platform/Scratch.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/ProfileLock.h"
#include "platform/store/SqliteStore.h"

namespace cricket::platform {
namespace {

// Binary mode keeps the bytes as they are, so the result can be compared with what was written. A
// missing file and an empty one both give an empty string.
std::string contentsOf(const std::string& file) {
    return (std::ostringstream{} << std::ifstream{file, std::ios::binary}.rdbuf()).str();
}

class Store : public testing::Test {
protected:
    // Declared before the file name, because members are initialised in this order and the name is
    // built from this path.
    ScratchFolder folder;
    std::string file = folder.path + "/progress.db";
};

TEST_F(Store, KeepsValuesTheirTypesAndDeletionsForTheNextRun) {
    // The explicit length of 33 carries the string past its embedded zero byte: 30 characters, the
    // zero, then two bytes for the accented letter. Without it the string would end at the zero.
    const std::string awkward{"'); DROP TABLE preferences; --\0é", 33};
    // The temporary store is gone at the end of this statement, so the next one has to open the
    // file again. The value "007" must come back as text and not as the number 7.
    ASSERT_TRUE(
        SqliteStore{file}.commit({{"coins", -20}, {"digits", "007"}, {awkward, awkward}, {"empty", ""}, {"gone", 1}}));
    // A key given as nullopt is deleted, while keys left out of the commit keep their values.
    ASSERT_TRUE(SqliteStore{file}.commit({{"gone", std::nullopt}, {"coins", 35}}));

    SqliteStore store{file};
    EXPECT_FALSE(store.wasDamaged());
    EXPECT_EQ(store.load(), (PreferenceMap{{"coins", 35}, {"digits", "007"}, {awkward, awkward}, {"empty", ""}}));
}

TEST_F(Store, WhatNoIntCanHoldIsReadAsTheTextItStoresAndNotCutDown) {
    // This commit also leaves behind the table that the insert below needs.
    ASSERT_TRUE(SqliteStore{file}.commit({{"sound", 7}}));
    sqlite3* byHand = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &byHand), SQLITE_OK);
    // Written through a plain SQLite connection, since these values include reals, blobs and
    // numbers beyond an int. 2147483648 is one more than the largest 32-bit int, so it has to come
    // back as text, while -5 fits and stays a number. 1e400 is too large for a double and is
    // stored as infinity.
    EXPECT_EQ(sqlite3_exec(byHand,
                           "INSERT INTO preferences VALUES ('real', 774.0), ('negative', -5), ('beyond', 2147483648),"
                           "('far', 9999999999), ('blob', x'00FF41'), ('huge', 1e400), ('word', 'abc')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(byHand);
    EXPECT_EQ(SqliteStore{file}.load(), (PreferenceMap{{"sound", 7},
                                                       {"real", "774.0"},
                                                       {"negative", -5},
                                                       {"beyond", "2147483648"},
                                                       {"far", "9999999999"},
                                                       {"blob", std::string{"\0\xFF\x41", 3}},
                                                       {"huge", "Inf"},
                                                       {"word", "abc"}}));
}

TEST_F(Store, ADamagedFileIsMovedAsideWholeAndAFreshOneTakesItsPlace) {
    // A long value makes the file span many pages, so that half of it, or a stretch in its middle,
    // can be spoilt.
    ASSERT_TRUE(SqliteStore{file}.commit({{"match", std::string(50'000, 'x')}}));
    const std::string sound = contentsOf(file);
    // The last two start as a sound database: one is cut in half, the other keeps its length and
    // its first 4096 bytes but has the next 8192 overwritten.
    const std::string damages[] = {"not a database at all", "x", sound.substr(0, sound.size() / 2),
                                   std::string{sound}.replace(4096, 8192, 8192, '\xFF')};
    int number = 0;
    for (const std::string& damaged : damages) {
        // The temporary stream is closed at the end of the statement, so the damage is on disk
        // before the store opens the file.
        std::ofstream{file, std::ios::binary} << damaged;
        SqliteStore store{file};
        EXPECT_TRUE(store.wasDamaged());
        EXPECT_TRUE(store.load().empty());
        EXPECT_TRUE(store.commit({{"coins", 20}}));
        // Earlier damaged files stay in the folder, so the suffix counts up from 1 to 4. Comparing
        // inside EXPECT_TRUE keeps the long contents out of a failure message.
        EXPECT_TRUE(contentsOf(file + ".damaged-" + std::to_string(++number)) == damaged) << "damage " << number;
    }
}

TEST_F(Store, SomethingThatIsNoFileIsMovedAsideWithoutKeepingTheStartWaiting) {
    namespace fs = std::filesystem;
    constexpr unsigned kPatienceSeconds = 10;
    // Opening a FIFO for reading normally blocks until somebody writes to it, which is the wait
    // this test guards against.
    const std::function<void()> makers[] = {[&] { mkfifo(file.c_str(), 0600); }, [&] { fs::create_directory(file); }};
    for (const auto& make : makers) {
        make();
        const fs::file_type kind = fs::status(file).type();
        const ChildProcess game([&] {
            // If the store hangs, SIGALRM ends the child after ten seconds and the expected line
            // is never printed.
            alarm(kPatienceSeconds);
            SqliteStore store{file};
            dprintf(STDOUT_FILENO, "damaged %d, saved %d\n", store.wasDamaged(), store.commit({{"coins", 20}}));
            _exit(EXIT_SUCCESS);
        });
        EXPECT_EQ(game.readLine(), "damaged 1, saved 1");
        EXPECT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(fs::status(file + ".damaged-1").type(), kind);
        // Cleared away so that the second round finds the suffix 1 free again; remove_all also
        // copes with a directory.
        fs::remove_all(file + ".damaged-1");
        fs::remove(file);
    }
}

TEST_F(Store, WithNowhereToWriteItFailsItsCommitsAndNothingElse) {
    // The folder "missing" is not created, so there is no place for a database. That must not be
    // mistaken for damage.
    SqliteStore store{folder.path + "/missing/progress.db"};
    EXPECT_FALSE(store.wasDamaged());
    EXPECT_TRUE(store.load().empty());
    EXPECT_FALSE(store.commit({{"coins", 20}}));
}

TEST_F(Store, AReadOnlyProfileIsStillLoaded) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(SqliteStore{file}.commit({{"coins", 20}}));
    // Without write permission on the folder, SQLite can create no helper files beside the
    // database either.
    fs::permissions(folder.path, fs::perms{0555});
    fs::permissions(file, fs::perms{0444});
    const ChildProcess player([&] {
        constexpr uid_t kNobody = 65534;
        // Root is not held back by permission bits, so the child first becomes an ordinary user.
        // If that fails it returns without printing, and the expectation below fails.
        if (geteuid() == 0 && setuid(kNobody) != 0) return;
        SqliteStore store{file};
        dprintf(STDOUT_FILENO, "loaded %zu, saved %d\n", store.load().size(), store.commit({{"coins", 25}}));
    });
    EXPECT_EQ(player.readLine(), "loaded 1, saved 0");
    // Entries of a folder cannot be deleted by an ordinary user without write permission on it, so
    // this is given back before the fixture goes.
    fs::permissions(folder.path, fs::perms::owner_all);
}

constexpr int kKeysPerStep = 20;

// Starts with the step's number, so a value left over from another step is recognised. Twenty keys
// of 3000 characters make about 60 KB a step, which gives a kill something to interrupt.
std::string valueOfStep(int step) {
    return std::to_string(step) + std::string(3000, 'x');
}

// Carries on from the step found in the file. The number is printed after engine.step, so whoever
// reads it may expect that step to be on disk.
[[noreturn]] void playForEver(const std::string& file) {
    HeadlessPlatform headless;
    SqliteStore store{file};
    Engine engine{{headless.device, store, headless.resources, headless.audio}, 1};
    for (int step = preferences().getInt("step") + 1;; ++step) {
        preferences().setInt("step", step);
        for (int key = 0; key < kKeysPerStep; ++key) preferences().setString(std::to_string(key), valueOfStep(step));
        engine.step();
        dprintf(STDOUT_FILENO, "%d\n", step);
    }
}

TEST_F(Store, AKillWhileWritingLeavesOneWholeStep) {
    for (int round = 0; round < 25; ++round) {
        ChildProcess game([&] { playForEver(file); });
        const int finished = std::stoi(game.readLine());
        // The delay grows from 0 to 3288 microseconds over the rounds, so that the kill falls at
        // different moments of the writing.
        usleep(137 * round);
        game.end(SIGKILL);

        SqliteStore store{file};
        ASSERT_FALSE(store.wasDamaged());
        const PreferenceMap values = store.load();
        const int step = std::get<int>(values.at("step"));
        // The child may have finished more steps after the line that was read, but not fewer.
        EXPECT_GE(step, finished);
        for (int key = 0; key < kKeysPerStep; ++key) {
            // Each key must belong to the step stored under "step"; a mixture of two steps would
            // mean that half a commit had survived.
            ASSERT_TRUE(std::get<std::string>(values.at(std::to_string(key))) == valueOfStep(step)) << "key " << key;
        }
    }
}

/// About what a saved match weighs.
std::string matchAfterBall(int ball) {
    return std::to_string(ball) + std::string(12'000, 'x');
}

TEST_F(Store, ALongMatchKeepsTheLogBesideTheFileSmall) {
    constexpr std::uintmax_t kSmallLog = 512 * 1024;
    SqliteStore store{file};
    std::uintmax_t largest = 0;
    for (int ball = 0; ball < 300; ++ball) {
        ASSERT_TRUE(store.commit({{"ball", ball}, {"match", matchAfterBall(ball)}}));
        // Measured while the store is open, because SQLite normally removes the log when the last
        // connection closes. The 300 commits write some 3.6 MB in all, so a log that was never
        // reused would pass 512 KB.
        largest = std::max(largest, std::filesystem::file_size(file + "-wal"));
    }
    EXPECT_LT(largest, kSmallLog);
}

/// As a disk with `bytes` left would: no file of this process may grow beyond them. A refused write then fails the
/// write instead of ending the process.
void leaveRoom(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays unlimited, so a later call can raise the
    // room again without privileges.
    const rlimit room{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
}

TEST_F(Store, ANearlyFullDiskStillTakesEveryCommitAndAFullOneTakesThemAgainOnceFreed) {
    constexpr int kBalls = 120;
    // Room for about 13 of the 12,000 character values, though 120 are committed, so space has to
    // be reused along the way.
    constexpr rlim_t kLittleRoom = 160 * 1024;
    const ChildProcess game([&] {
        SqliteStore store{file};
        leaveRoom(kLittleRoom);
        int saved = 0;
        for (int ball = 0; ball < kBalls; ++ball)
            saved += store.commit({{"ball", ball}, {"match", matchAfterBall(ball)}});
        leaveRoom(0);
        const bool savedWhenFull = store.commit({{"ball", kBalls}, {"match", matchAfterBall(kBalls)}});
        // The same store object must recover by itself; it is not reopened after the refused
        // commit.
        leaveRoom(RLIM_INFINITY);
        const bool savedWhenFreed = store.commit({{"ball", kBalls}, {"match", matchAfterBall(kBalls)}});
        dprintf(STDOUT_FILENO, "%d saved with little room, %d when full, %d when freed\n", saved, savedWhenFull,
                savedWhenFreed);
        _exit(EXIT_SUCCESS);
    });
    EXPECT_EQ(game.readLine(), fmt::format("{} saved with little room, 0 when full, 1 when freed", kBalls));

    const PreferenceMap values = SqliteStore{file}.load();
    EXPECT_EQ(values.at("ball"), PreferenceValue{kBalls});
    EXPECT_TRUE(values.at("match") == PreferenceValue{matchAfterBall(kBalls)});
}

TEST_F(Store, OneThatCouldNotBeMadeOnAFullDiskIsMadeOnceThereIsRoom) {
    const ChildProcess game([&] {
        // Set before the store is constructed, so its file cannot be written at first and the
        // later commit has to make up for it.
        leaveRoom(0);
        SqliteStore store{file};
        const bool savedWhenFull = store.commit({{"coins", 20}});
        leaveRoom(RLIM_INFINITY);
        dprintf(STDOUT_FILENO, "%d when full, %d when freed\n", savedWhenFull, store.commit({{"coins", 20}}));
        _exit(EXIT_SUCCESS);
    });
    EXPECT_EQ(game.readLine(), "0 when full, 1 when freed");
    EXPECT_EQ(SqliteStore{file}.load(), (PreferenceMap{{"coins", 20}}));
}

TEST_F(Store, AProfileIsRefusedToASecondCopyUntilTheFirstHasGone) {
    const std::string profile = folder.path + "/new/profile";
    ChildProcess first([&] {
        const ProfileLock lock{profile};
        dprintf(STDOUT_FILENO, "locked\n");
        // Keeps the lock held until the signal arrives.
        pause();
    });
    ASSERT_EQ(first.readLine(), "locked");
    EXPECT_THROW(ProfileLock{profile}, PlatformError);
    // SIGKILL runs no destructor, so the lock has to be released by the end of the process itself.
    first.end(SIGKILL);
    EXPECT_NO_THROW(ProfileLock{profile});
}

}  // namespace
}  // namespace cricket::platform
