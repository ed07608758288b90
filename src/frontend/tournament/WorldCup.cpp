#include "frontend/tournament/WorldCup.h"

#include <algorithm>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "frontend/tournament/FixtureSimulator.h"
#include "frontend/tournament/MatchOutcome.h"

namespace cricket::WorldCup {
namespace {

constexpr RoundRobin::Format kFormat{.schedule = WorldCupProgress::WCSchedule,
                                     .teamCount = static_cast<int>(WorldCupProgress::WCGroupDetails.size()),
                                     .recordKey = "worldcup",
                                     .tableKey = "WCPointsTable",
                                     .nextFixtureKey = "WCLeagueMatchIndex"};
constexpr std::string_view kKnockoutKey = "wcplayoff";
constexpr int kQualifiersPerGroup = 4;
constexpr int kQuarterFinalCount = 4;
constexpr int kSemiFinalCount = 2;

char groupOf(int team) {
    return WorldCupProgress::WCGroupDetails[static_cast<std::size_t>(team)];
}

bool CheckQualifiedForQuarterFinals(const RoundRobin& groups) {
    const int myTeam = groups.record().myTeam;
    const std::vector<int> standings = groups.table().SortPointsTable();
    const auto aboveMe = std::count_if(standings.begin(), std::ranges::find(standings, myTeam),
                                       [myTeam](int team) { return groupOf(team) == groupOf(myTeam); });
    return aboveMe < kQualifiersPerGroup;
}

Standing bookGroupMatch(const MatchOutcome& outcome, std::string result) {
    const FixtureSimulator simulator = FixtureSimulator::ofGame();
    RoundRobin groups(kFormat, outcome.mine.team);
    groups.load(simulator);
    groups.bookMyMatch(outcome, std::move(result), simulator);
    if (groups.finished()) {
        if (!CheckQualifiedForQuarterFinals(groups)) return Standing::KnockedOut;
        groups.markThroughToKnockouts();
    }
    groups.save();
    GameController::worldCup.WCMyCurrentMatchIndex = groups.record().played();
    GameController::worldCup.WCLeagueMatchIndex = groups.nextFixture();
    return Standing::StillIn;
}

Bracket storedBracket(int myTeam) {
    const std::optional<Bracket> stored = Bracket::parse(preferences().getString(kKnockoutKey), kFormat.teamCount);
    if (!stored) setAsideDamaged(kKnockoutKey);
    return stored.value_or(Bracket{.myTeam = myTeam});
}

Standing bookKnockoutMatch(const MatchOutcome& outcome) {
    WorldCupProgress& progress = GameController::worldCup;
    const int stage = progress.WCTournamentStage;
    if (outcome.lost()) return Standing::KnockedOut;
    if (stage >= Bracket::kFinalStage) return Standing::Champion;

    Bracket bracket = storedBracket(outcome.mine.team);
    bracket.stage = stage;
    bracket.round(stage + 1).teams.push_back(outcome.mine.team);
    if (++bracket.matchIndex >= (stage == Bracket::kFirstStage ? kQuarterFinalCount : kSemiFinalCount)) {
        ++bracket.stage;
        bracket.matchIndex = 0;
    }
    preferences().setString(kKnockoutKey, bracket.text());
    progress = {.WCTournamentStage = bracket.stage, .WCMyCurrentMatchIndex = bracket.matchIndex};
    return Standing::StillIn;
}

}  // namespace

Standing UpdateWorldCupTournamentData(const MatchOutcome& outcome, std::string result) {
    const bool inGroups = GameController::worldCup.WCTournamentStage == 0;
    const Standing standing = inGroups ? bookGroupMatch(outcome, std::move(result)) : bookKnockoutMatch(outcome);
    if (standing != Standing::StillIn) ClearWCTournamentInfo();
    return standing;
}

void ClearWCTournamentInfo() {
    RoundRobin::erase(kFormat);
    preferences().deleteKey(kKnockoutKey);
    GameController::worldCup = {};
}

}  // namespace cricket::WorldCup
