/*
 * Shows the league standings, one row of labels for each team, best place first. The table is
 * computed anew from the stored league on every opening, so nothing here has to be kept in step
 * with it. The page replaces the league page while it is open, and going back shows that one
 * again, redrawn.
 */
#include "frontend/league/PremierLeaguePointsTable.h"

#include <utility>

#include "data/GameController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/league/PremierLeague.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/tournament/League.h"

namespace cricket {
namespace {

void fill(const PremierLeaguePointsTableInfo& info, int team, const TableRow& row) {
    // Set for every row, not just the user's, since a row can hold a different team at the next
    // opening.
    info.activeStrip.setVisible(team == GameController::setup.myTeamIndex);
    info.team.showName(GameController::team(team));
    info.matchesPlayed.setText(std::to_string(row.played));
    info.matchesWon.setText(std::to_string(row.won));
    info.matchesLost.setText(std::to_string(row.lost));
    info.matchesTie.setText(std::to_string(row.tied));
    info.noResult.setText(std::to_string(row.noResult));
    info.points.setText(std::to_string(row.points));
    info.netRunRate.setText(row.netRunRate);
}

}  // namespace

PremierLeaguePointsTable::PremierLeaguePointsTable(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.holder.hide();
    widgets_.backButton.onClick = [this] { BackSelected(); };
}

void PremierLeaguePointsTable::ShowMe() {
    NavigationBack::enterPage("xkvpoints", [this] { BackSelected(); });
    PremierLeague::instance()->HideMe();
    widgets_.Title.setText("Varenta VAZUVEV - - POINTS TABLE");
    SetPointsTable();
    widgets_.holder.show();
}

void PremierLeaguePointsTable::SetPointsTable() const {
    // The `League` is a temporary that is gone after this statement, so the table is held as an
    // object of its own.
    const PointsTable table = League().leagueStage().table();
    for (std::size_t place = 0; const int team : table.SortPointsTable()) {
        // The place picks the row of labels, while the team index picks the figures. If team 6
        // leads, its figures go into row 0. `at` throws if there are more teams than rows.
        fill(widgets_.pointsInfo.at(place++), team, table.row(team));
    }
}

void PremierLeaguePointsTable::BackSelected() {
    widgets_.holder.hide();
    PremierLeague::instance()->ShowMe();
}

}  // namespace cricket
