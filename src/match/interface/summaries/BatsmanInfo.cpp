/*
 * Fills the caption for a batsman who is out and shows or hides it, through separate calls.
 */
#include "match/interface/summaries/BatsmanInfo.h"

#include "data/GameController.h"
#include "data/text/Text.h"
#include "engine/ui/Label.h"
#include "match/interface/TeamFlag.h"

namespace cricket {

BatsmanInfo::BatsmanInfo(Widgets widgets) : widgets_(widgets) {
    Hide(true);
}

void BatsmanInfo::Hide(bool hidden) {
    widgets_.holder.setVisible(!hidden);
}

// Both ids must be valid, as nothing here checks them. The figures are written as they stand, so
// the dismissal has to be recorded first.
void BatsmanInfo::UpdateRecord(int TeamID, int playerID) {
    const TeamInfo& team = GameController::team(TeamID);
    const PlayerInfo& player = team.player(playerID);
    showFlag(widgets_.LogoFlag, team);
    widgets_.NameTxt.setText(toUpper(player.PlayerName));
    widgets_.RunsTxt.setText(std::to_string(player.BatsmanList.RunsScored));
    widgets_.BallsTxt.setText(std::to_string(player.BatsmanList.BallsPlayed));
    widgets_.OutStats.setText(player.BatsmanList.Status);
}

}  // namespace cricket
