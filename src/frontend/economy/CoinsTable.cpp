/*
 * Builds two lookup tables from constant rows: coin values by key, and a sentence for each win
 * key. The keys are assembled from parts of the rows, so code that looks one up has to spell it
 * exactly as `InitCoinValues` formats it. Both accessors go through `tables`, which builds the
 * pair together on first use and then hands out references to the same maps.
 */
#include "frontend/economy/CoinsTable.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "data/text/Text.h"

namespace cricket {
namespace {

constexpr std::pair<std::string_view, int> kEventCoins[] = {
    {"FoursHitCoins", 4}, {"MaidenOverCoins", 12},  {"DotBallCoins", 2}, {"SixHitCoins", 6},   {"BowledCoins", 6},
    {"CaughtCoins", 4},   {"WicketOthersCoins", 3}, {"FiftyCoins", 10},  {"CenturyCoins", 20},
};

constexpr std::array<std::string_view, 3> kDifficulties{"Easy", "Medium", "Hard"};

struct WinCoins {
    int overs;
    std::array<int, kDifficulties.size()> byDifficulty;
};

// Easy comes to 25 coins an over and Hard to 40, so 10 overs give 250 and 400. The amounts in a
// row follow the order of `kDifficulties`.
constexpr WinCoins kWinCoins[] = {
    {2, {50, 60, 80}},     {5, {125, 150, 200}},   {10, {250, 300, 400}},
    {20, {500, 600, 800}}, {30, {750, 960, 1200}}, {50, {1250, 1500, 2000}},
};

struct StageCoins {
    std::string_view cupAndStage;
    int overs;
    int won;
    int lost;
};

constexpr StageCoins kStageCoins[] = {
    {"WCQF", 50, 3000, 2000},
    {"WCQF", 30, 1800, 1200},
    {"WCQF", 20, 1200, 800},
    {"WCSF", 50, 5000, 4000},
    {"WCSF", 30, 3000, 2400},
    {"WCSF", 20, 2000, 1600},
    {"WCF", 50, 15000, 10000},
    {"WCF", 30, 9000, 6000},
    {"WCF", 20, 6000, 4000},
    {"T20QU", 20, 1000, 0},
    {"T20QF", 20, 3000, 2000},
    {"T20SF", 20, 5000, 4000},
    {"T20F", 20, 10000, 5000},
    {"PremierLeagueQU", 20, 5000, 0},
    {"PremierLeagueQF", 20, 2000, 1500},
    {"PremierLeagueSF", 20, 3000, 2500},
    {"PremierLeagueF", 20, 12500, 7500},
};

struct Tables {
    std::map<std::string, int, std::less<>> earned;
    std::map<std::string, std::string, std::less<>> detail;
};

// The row for 5 overs gives "5OverMatchWonHard" the value 200 and the text "Win a 5 over match
// under hard difficulty". Only wins get a text.
Tables InitCoinValues() {
    Tables tables;
    for (const auto& [key, coins] : kEventCoins) tables.earned.emplace(key, coins);
    for (const auto& [overs, byDifficulty] : kWinCoins) {
        for (std::size_t level = 0; level < kDifficulties.size(); ++level) {
            const std::string key = fmt::format("{}OverMatchWon{}", overs, kDifficulties[level]);
            tables.earned[key] = byDifficulty[level];
            tables.detail[key] =
                fmt::format("Win a {} over match under {} difficulty", overs, toLower(kDifficulties[level]));
        }
    }
    // Each stage row makes two keys, so WCSF with 30 overs gives "WCSFWon30OverMatchEasy" 3000 and
    // "WCSFLost30OverMatchEasy" 2400. A loss worth 0 is stored too, so its key can still be found.
    for (const StageCoins& row : kStageCoins) {
        tables.earned[fmt::format("{}Won{}OverMatchEasy", row.cupAndStage, row.overs)] = row.won;
        tables.earned[fmt::format("{}Lost{}OverMatchEasy", row.cupAndStage, row.overs)] = row.lost;
    }
    return tables;
}

const Tables& tables() {
    // A function-local static is initialised once, even with concurrent first calls, and the
    // references handed out stay valid until the program exits.
    static const Tables built = InitCoinValues();
    return built;
}

}  // namespace

const std::map<std::string, int, std::less<>>& CoinsTable::CoinsEarned() {
    return tables().earned;
}

const std::map<std::string, std::string, std::less<>>& CoinsTable::CoinsDetail() {
    return tables().detail;
}

}  // namespace cricket
