#include "content/menus/MatchEndScreens.h"

#include "content/menus/Layouts.h"
#include "engine/scene/Scene.h"
#include "frontend/results/GameOverScreen.h"

namespace cricket::content {

void addMatchEndScreens(Scene& scene) {
    menus::addMatchSummary(scene);
    menus::addResultPopup(scene);
    scene.add<GameOverScreen>("GameOverScreen");
    menus::addShell(scene);
}

}  // namespace cricket::content
