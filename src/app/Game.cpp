#include "app/Game.h"

#include "content/Scenes.h"
#include "data/GameController.h"

namespace cricket {

Game::Game(Platform platform, std::uint64_t seed) : engine_(platform, seed) {
    GameController::reset();
    registerScenes(engine_);
}

void Game::start() {
    engine_.scenes.load(0);
}

void Game::start(std::string_view scene) {
    engine_.scenes.load(scene);
}

}  // namespace cricket
