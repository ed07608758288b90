#pragma once

#include <stdexcept>

namespace cricket::platform {

/// The game cannot run on this machine as it stands. The message is one line, written for the player.
struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace cricket::platform
