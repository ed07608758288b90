#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/PlatformError.h"
#include "platform/Scratch.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/ProfileLock.h"
#include "platform/store/SqliteStore.h"

namespace cricket::platform {
namespace {

std::string contentsOf(const std::string& file) {
    return (std::ostringstream{} << std::ifstream{file, std::ios::binary}.rdbuf()).str();
}

class Store : public testing::Test {
protected:
    ScratchFolder folder;
    std::string file = folder.path + "/progress.db";
};

TEST_F(Store, KeepsValuesTheirTypesAndDeletionsForTheNextRun) {
    const std::string awkward{"'); DROP TABLE preferences; --\0é", 33};
    ASSERT_TRUE(
        SqliteStore{file}.commit({{"coins", -20}, {"digits", "007"}, {awkward, awkward}, {"empty", ""}, {"gone", 1}}));
    ASSERT_TRUE(SqliteStore{file}.commit({{"gone", std::nullopt}, {"coins", 35}}));

    SqliteStore store{file};
    EXPECT_FALSE(store.wasDamaged());
    EXPECT_EQ(store.load(), (PreferenceMap{{"coins", 35}, {"digits", "007"}, {awkward, awkward}, {"empty", ""}}));
}

TEST_F(Store, ADamagedFileIsMovedAsideWholeAndAFreshOneTakesItsPlace) {
    ASSERT_TRUE(SqliteStore{file}.commit({{"match", std::string(50'000, 'x')}}));
    const std::string sound = contentsOf(file);
    const std::string damages[] = {"not a database at all", sound.substr(0, sound.size() / 2),
                                   std::string{sound}.replace(4096, 8192, 8192, '\xFF')};
    int number = 0;
    for (const std::string& damaged : damages) {
        std::ofstream{file, std::ios::binary} << damaged;
        SqliteStore store{file};
        EXPECT_TRUE(store.wasDamaged());
        EXPECT_TRUE(store.load().empty());
        EXPECT_TRUE(store.commit({{"coins", 20}}));
        EXPECT_TRUE(contentsOf(file + ".damaged-" + std::to_string(++number)) == damaged) << "damage " << number;
    }
}

TEST_F(Store, WithNowhereToWriteItFailsItsCommitsAndNothingElse) {
    SqliteStore store{folder.path + "/missing/progress.db"};
    EXPECT_FALSE(store.wasDamaged());
    EXPECT_TRUE(store.load().empty());
    EXPECT_FALSE(store.commit({{"coins", 20}}));
}

TEST_F(Store, AReadOnlyProfileIsStillLoaded) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(SqliteStore{file}.commit({{"coins", 20}}));
    fs::permissions(folder.path, fs::perms{0555});
    fs::permissions(file, fs::perms{0444});
    const ChildProcess player([&] {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && setuid(kNobody) != 0) return;
        SqliteStore store{file};
        dprintf(STDOUT_FILENO, "loaded %zu, saved %d\n", store.load().size(), store.commit({{"coins", 25}}));
    });
    EXPECT_EQ(player.readLine(), "loaded 1, saved 0");
    fs::permissions(folder.path, fs::perms::owner_all);
}

constexpr int kKeysPerStep = 20;

std::string valueOfStep(int step) {
    return std::to_string(step) + std::string(3000, 'x');
}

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
        usleep(137 * round);
        game.end(SIGKILL);

        SqliteStore store{file};
        ASSERT_FALSE(store.wasDamaged());
        const PreferenceMap values = store.load();
        const int step = std::get<int>(values.at("step"));
        EXPECT_GE(step, finished);
        for (int key = 0; key < kKeysPerStep; ++key) {
            ASSERT_TRUE(std::get<std::string>(values.at(std::to_string(key))) == valueOfStep(step)) << "key " << key;
        }
    }
}

TEST_F(Store, AProfileIsRefusedToASecondCopyUntilTheFirstHasGone) {
    const std::string profile = folder.path + "/new/profile";
    ChildProcess first([&] {
        const ProfileLock lock{profile};
        dprintf(STDOUT_FILENO, "locked\n");
        pause();
    });
    ASSERT_EQ(first.readLine(), "locked");
    EXPECT_THROW(ProfileLock{profile}, PlatformError);
    first.end(SIGKILL);
    EXPECT_NO_THROW(ProfileLock{profile});
}

}  // namespace
}  // namespace cricket::platform
