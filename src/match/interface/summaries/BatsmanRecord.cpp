/*
 * Fills the caption for a new batsman and shows, hides or fades it, each through a call of its
 * own.
 */
#include "match/interface/summaries/BatsmanRecord.h"

#include "data/GameController.h"
#include "data/text/Text.h"
#include "engine/time/Tween.h"
#include "engine/ui/Label.h"
#include "match/interface/TeamFlag.h"

namespace cricket {

BatsmanRecord::BatsmanRecord(Widgets widgets) : widgets_(widgets) {
    Show(false);
}

void BatsmanRecord::Show(bool shown) {
    widgets_.batsmanRecord.setVisible(shown);
}

void BatsmanRecord::UpdateRecord(int TeamID, int playerID) {
    const TeamInfo& team = GameController::team(TeamID);
    const PlayerInfo& player = team.player(playerID);
    // Any value but Left reads as right-handed.
    const bool leftHanded = player.BatsmanList.BattingHand == Hand::Left;
    showFlag(widgets_.Flag, team);
    widgets_.TeamNameText.setText(team.teamName);
    widgets_.NameTxt.setText(toUpper(player.PlayerName));
    widgets_.battingStyleText.setText(leftHanded ? "Left Hand Batsman" : "Right Hand Batsman");
}

// Starts a fade to the given alpha and leaves the rest to Show: a fade to 0 makes no call to
// Show(false).
void BatsmanRecord::FadeRecord(float alpha, float duration) {
    play(tween::fade(widgets_.batsmanRecord, alpha, duration));
}

}  // namespace cricket
