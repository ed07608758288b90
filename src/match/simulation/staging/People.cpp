/*
 * Shows, hides and dresses the people on the field. The visibility calls build on one another: the
 * fielders with the runner, then the other players and umpires, then the bowler's double and the
 * big screen. Kits go by team and shirts by player, both looked up in `GameController` at the time
 * of the call.
 */
#include "match/simulation/staging/People.h"

#include "data/GameController.h"
#include "engine/scene/SceneObject.h"

namespace cricket::sim {

namespace {

void showAllButTheDouble(const Field& field, bool shown) {
    EnableFielders(field, shown);
    for (Person* person : {field.batsman.get(), field.bowler.get(), field.wicketKeeper.get(), field.mainUmpire.get(),
                           field.squareLegUmpire.get()}) {
        person->show(shown);
    }
}

}  // namespace

void EnableFielders(const Field& field, bool shown) {
    for (const auto& fielder : field.fielders) fielder->show(shown);
    // The runner goes with the fielders, so hiding them hides the non-striker too.
    field.runner->show(shown);
}

void ShowAllPlayers(const Field& field) {
    // The double is left as he was, neither shown nor hidden.
    showAllButTheDouble(field, true);
}

void EnableAllSkinRenderers(const Field& field, bool shown) {
    showAllButTheDouble(field, shown);
    field.fielder10->show(shown);
    field.digitalScreen->setActive(shown);
}

void ChangePlayersJersy(const Field& field) {
    field.batsman->wearKitOf(GameController::battingTeam());
    field.runner->wearKitOf(GameController::battingTeam());

    const TeamInfo& fieldingSide = GameController::bowlingTeam();
    field.bowler->wearKitOf(fieldingSide);
    field.fielder10->wearKitOf(fieldingSide);
    field.wicketKeeper->wearKitOf(fieldingSide);
    for (const auto& fielder : field.fielders) fielder->wearKitOf(fieldingSide);
}

void UpdatePlayersJerseyNumbers(const Field& field) {
    field.batsman->wearShirtOf(GameController::striker());
    field.runner->wearShirtOf(GameController::nonStriker());
    field.bowler->wearShirtOf(GameController::bowler());
    field.fielder10->wearShirtOf(GameController::bowler());
    // Each man wears the shirt of the player whom the scorer credits with his catches: the places in the field are
    // those of `FieldersArray`, where the keeper comes before them and the bowler after.
    const std::vector<int>& places = GameController::match.FieldersArray;
    // Place 0 is skipped below, so the list needs one entry more than there are fielders. A
    // shorter one, such as an empty list, leaves their shirts unchanged.
    if (places.size() <= kFielderCount) return;
    for (std::size_t place = 1; place <= kFielderCount; ++place) {
        field.fielders[place - 1]->wearShirtOf(GameController::bowlingTeam().player(places[place]));
    }
}

}  // namespace cricket::sim
