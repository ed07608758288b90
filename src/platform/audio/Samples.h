#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace cricket::platform {

/// Every sound is made at the rate that the mixer runs at, so a loop's two ends are never blurred by resampling.
inline constexpr int kSampleRate = 44'100;
inline constexpr int kStereo = 2;

/// Left and right in turn; full scale is 1.
using Samples = std::vector<float>;

/// None unless the bytes are whole Ogg Vorbis, in mono or stereo at `kSampleRate`. Safe from any thread.
std::optional<Samples> decodeOgg(std::string_view bytes);

}  // namespace cricket::platform
