/*
 * Plays a whole league without a person, from the launch to the result that ends it. Each turn of
 * the loop lets the players press, steps the game once, and then lets the logs read what that step
 * changed. The menu player and the field player work through one pair of hands, and the video log
 * reads from those hands which button was pressed last. The loop ends when LeagueLog has seen a
 * settlement that puts the user out or makes him champion.
 */
#include "autoplay/league/LeagueCommand.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "autoplay/Session.h"
#include "autoplay/league/MenuPlayer.h"
#include "autoplay/league/VideoLog.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "frontend/league/PremierLeague.h"
#include "frontend/results/GameOverScreen.h"
#include "frontend/shell/MainPage.h"
#include "match/rules/GameMode.h"
#include "platform/store/ProfileLock.h"
#include "platform/store/SqliteStore.h"

namespace cricket::autoplay {
namespace {

// Within a closed league each win is another team's loss and each run scored is one conceded, so
// both sums must come to zero. If one team beats another by 150 to 140, the first adds 1 and 10
// and the second takes away 1 and 10. A team that hasn't played all its matches fails the table at
// once.
bool addsUp(const PointsTable& table) {
    int winsLessLosses = 0;
    int runsLessConceded = 0;
    for (int team = 0; team < table.teamCount(); ++team) {
        const TableRow& row = table.row(team);
        if (row.played != PremierLeague::totalLeagueMatches) return false;
        winsLessLosses += row.won - row.lost;
        runsLessConceded += row.runsScored - row.runsConceded;
    }
    return winsLessLosses == 0 && runsLessConceded == 0;
}

/// Watches the league from outside: tells the session when it gets somewhere, checks the final table, and notes how
/// it ends.
class LeagueLog {
public:
    explicit LeagueLog(Session& session) : session_(session) {}

    void update() {
        const Marks marks{scenes().active().buildIndex(), GameController::wallet.tickets};
        // The exchange stores the new marks and hands back the old ones, so a change of scene or
        // of tickets counts as progress exactly once. The first call compares against a pair of
        // zeros.
        if (std::exchange(marks_, marks) != marks) {
            session_.progressed();
            // Inside the test for a change, so the table is checked on arriving at the main page
            // or when tickets change there, not at every step.
            if (MainPage::instance()) checkTable();
        }
        const GameOverScreen* gameOver = GameOverScreen::instance();
        // Kept in a member, so the answer no longer depends on the game-over screen still being
        // there.
        if (gameOver && gameOver->settlement()) standing_ = gameOver->settlement()->standing;
    }

    /// From the step that books the last result: a run killed after it would find no league to carry on with.
    bool over() const { return standing_ != Standing::StillIn; }

    // Meant for after over() turns true: any standing but champion is written as knocked out, even
    // one that is still in.
    Line line() const {
        return {{"event", "league"},
                {"finish", standing_ == Standing::Champion ? "champion" : "knockedOut"},
                {"coins", balanceOf(Currency::Coins)},
                {"tickets", balanceOf(Currency::Tickets)}};
    }

private:
    using Marks = std::pair<int, int>;

    void checkTable() const {
        // Before the last league match the teams' counts are still short of the total, and addsUp
        // would refuse a table that is merely unfinished.
        if (GameController::league.PremierLeagueMyCurrentMatchIndex < PremierLeague::totalLeagueMatches) return;
        if (!addsUp(League().leagueStage().table())) session_.fail("the league's final table doesn't add up");
    }

    Session& session_;
    Marks marks_;
    Standing standing_ = Standing::StillIn;
};

}  // namespace

void playLeague(const LeagueOptions& options, PreferenceStore* profile, const LineSink& sink) {
    Session session{options.seed, profile, nullptr, options.services};
    MatchLog matches{session, sink};
    LeagueLog league{session};
    MatchPlayer onTheField{options.player, options.seed};
    MenuPlayer inTheMenus{onTheField.hands(), options.overs, options.player.chaos, options.seed};
    VideoLog videos{onTheField.hands(), sink};

    session.game().start();
    while (!league.over()) {
        // A completed match may still have its GameMode, so the second test hands the screens
        // after the last ball to the menu player.
        if (!GameMode::instance() || GameController::match.gameCompleted) inTheMenus.update();
        onTheField.update();
        session.step();
        matches.update();
        league.update();
        videos.update();
    }
    sink(league.line());
}

void playLeagueIn(const std::string& folder, const LeagueOptions& options, const LineSink& sink) {
    // Declared before the store, so it is destroyed after it: the folder stays locked until the
    // database is closed.
    const platform::ProfileLock lock{folder};
    platform::SqliteStore store{platform::progressFileIn(folder)};
    LeagueOptions inFolder = options;
    // Whatever services the caller put in the options are replaced by the folder's own.
    inFolder.services = platform::ServiceSettings::load(folder);
    playLeague(inFolder, &store, sink);
}

}  // namespace cricket::autoplay
