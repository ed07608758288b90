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
    field.runner->show(shown);
}

void ShowAllPlayers(const Field& field) {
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
    constexpr int kNamedFielders = 8;
    field.batsman->wearShirtOf(GameController::striker());
    field.runner->wearShirtOf(GameController::nonStriker());
    field.bowler->wearShirtOf(GameController::bowler());
    field.fielder10->wearShirtOf(GameController::bowler());
    for (int number = 1; number <= kNamedFielders; ++number) {
        field.fielders[static_cast<std::size_t>(number - 1)]->wearShirtOf(GameController::bowlingTeam().player(number));
    }
}

}  // namespace cricket::sim
