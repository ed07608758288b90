#pragma once

#include "match/simulation/field/Field.h"

/// Who is to be seen, and in what.
namespace cricket::sim {

void EnableFielders(const Field& field, bool shown);
/// Everyone but the bowler's double.
void ShowAllPlayers(const Field& field);
/// Everyone, and the big screen's picture.
void EnableAllSkinRenderers(const Field& field, bool shown);

void ChangePlayersJersy(const Field& field);
void UpdatePlayersJerseyNumbers(const Field& field);

}  // namespace cricket::sim
