#pragma once

#include <string>
#include <vector>

#include "content/players/Role.h"
#include "platform/OffscreenView.h"
#include "platform/headless/HeadlessPlatform.h"

namespace cricket::autoplay {

/// Pictures a clip as a row of poses from the front and another from the side, each with its frame number. It runs
/// an engine of its own, so no other may be running.
class ClipStrips {
public:
    ClipStrips();

    /// Without `frames` it takes the eight that differ most.
    Bitmap draw(Role role, const std::string& clip, std::vector<float> frames = {});

    /// Writes <clip>.png for every clip of every role; where roles share a name, the later are <clip>-<role>.png.
    /// Returns how many it wrote. Throws std::runtime_error if one can't be written.
    int writeAll(const std::string& folder);

private:
    platform::HeadlessPlatform headless_;
    Engine engine_;
    platform::OffscreenView view_;
};

}  // namespace cricket::autoplay
