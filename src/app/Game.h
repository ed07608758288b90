#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Engine.h"
#include "platform/services/ServiceOptions.h"

namespace cricket {

/// One run of the whole game on a platform, with every scene registered and the shared state as at launch. The
/// program, the tools and the tests all begin here. There is one at a time.
class Game {
public:
    Game(Platform platform, std::uint64_t seed, const platform::ServiceOptions& services = {});

    Engine& engine() { return engine_; }

    /// From the splash, as a player does. The scene is there after the next step.
    void start();
    /// In a later scene, with the ad manager started as the splash would have.
    void start(std::string_view scene);

private:
    Engine engine_;
};

}  // namespace cricket
