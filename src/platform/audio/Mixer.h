#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace cricket {
class Resources;
}

namespace cricket::platform {

/// The machine's sound device, playing Ogg files from `resources`, which must outlive it. Silent where there is no
/// device. There is one at a time.
std::unique_ptr<AudioBackend> openMixer(const Resources& resources);

}  // namespace cricket::platform
