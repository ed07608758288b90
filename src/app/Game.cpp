/*
 * Builds the engine before adding the services, because they go into the running engine's
 * persistent scene. Both ways to start end by ordering a scene to load.
 */
#include "app/Game.h"

#include "app/Services.h"
#include "content/Scenes.h"
#include "data/GameController.h"

namespace cricket {

Game::Game(Platform platform, std::uint64_t seed, const platform::ServiceOptions& services) : engine_(platform, seed) {
    GameController::reset();
    addLocalServices(services);
    registerScenes(engine_);
}

void Game::start() {
    engine_.scenes.load(0);
}

void Game::start(std::string_view scene) {
    startServices();
    engine_.scenes.load(scene);
}

}  // namespace cricket
