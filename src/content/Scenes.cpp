/*
 * Ties each scene's name to the function that builds it. Both the names and their order matter: a
 * scene can be loaded by name, and Game::start loads number 0 to begin at the splash.
 */
#include "content/Scenes.h"

#include "content/match/StadiumScene.h"
#include "content/menus/MenuScenes.h"
#include "content/services/AdTestScene.h"
#include "content/services/SplashScene.h"
#include "engine/Engine.h"

namespace cricket {

void registerScenes(Engine& engine) {
    engine.scenes.registerScene("Splash", content::buildSplashScene);
    engine.scenes.registerScene("Preloader", content::buildPreloader);
    engine.scenes.registerScene("Stadium", content::buildStadiumScene);
    engine.scenes.registerScene("MainMenu", content::buildMainMenu);
    engine.scenes.registerScene("Ceremony", content::buildCeremony);
    engine.scenes.registerScene("AdTest", content::buildAdTestScene);
}

}  // namespace cricket
