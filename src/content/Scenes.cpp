#include "content/Scenes.h"

#include "content/services/AdTestScene.h"
#include "content/services/SplashScene.h"
#include "engine/Engine.h"

namespace cricket {

void registerScenes(Engine& engine) {
    engine.scenes.registerScene("Splash", content::buildSplashScene);
    engine.scenes.registerScene("AdTest", content::buildAdTestScene);
}

}  // namespace cricket
