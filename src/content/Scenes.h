#pragma once

namespace cricket {

class Engine;

/// Every scene of the game, in build order.
void registerScenes(Engine& engine);

}  // namespace cricket
