#include "content/match/StadiumScene.h"

#include "content/match/MatchField.h"
#include "content/match/MatchInterface.h"
#include "content/match/OutfieldCameras.h"
#include "content/match/ReviewProps.h"
#include "content/match/RulesLayout.h"
#include "content/match/screens/Layouts.h"
#include "content/menus/MatchEndScreens.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket::content {

void buildStadiumScene(Scene& scene) {
    MatchController& controller = buildMatchField(scene);
    MatchScreens& screens = addMatchInterface(scene, controller.field());
    controller.connect(addOutfieldCameras(scene, controller.field()));
    controller.connect(addReviewPanels(scene), addReviewProps(scene));
    addMatchEndScreens(scene);
    // Last, as components start in the order they were added and the rules start the match.
    controller.connect(addMatchRules(scene), screens);
}

}  // namespace cricket::content
