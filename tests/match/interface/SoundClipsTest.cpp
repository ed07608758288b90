/*
 * Decodes the real sound files and checks what the code that plays them takes for granted: that
 * each named clip can be heard without reaching the limiter's ceiling, that loops join up, and
 * that the free hit lines leave room for the no-ball call.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "match/interface/sound/SoundLibrary.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Samples.h"
#include "platform/files/FolderResources.h"

namespace cricket {
namespace {

using platform::kStereo;
using platform::Samples;

/// Empty when it can't be played.
Samples decoded(std::string_view clip) {
    const auto file = platform::FolderResources{}.text(std::string{clip} + ".ogg");
    return platform::decodeOgg(file.value_or("")).value_or(Samples{});
}

bool audible(float sample) {
    return std::abs(sample) > 0.02F;
}

TEST(SoundClips, EveryNameHasAClipThatCanBeHeard) {
    const platform::FolderResources files;
    std::vector<std::string> wanted;
    for (const std::string& clip : everySoundClip()) {
        const Samples samples = decoded(clip);
        ASSERT_FALSE(samples.empty()) << clip;
        const float peak = std::ranges::max(samples);
        EXPECT_GT(peak, 0.05F) << clip;
        EXPECT_LT(peak, platform::Limiter::kCeiling) << clip;
        wanted.push_back(clip + ".ogg");
    }
    std::ranges::sort(wanted);
    // Equality works both ways, so a file that no name asks for fails as well.
    EXPECT_EQ(files.list("Sound"), wanted);

    std::size_t bytes = 0;
    // Each of these files was decoded above, so there is a text to dereference.
    for (const std::string& file : wanted) bytes += files.text(file)->size();
    EXPECT_LT(bytes, 8'000'000U);
}

TEST(SoundClips, LoopsJoinWithoutAClick) {
    for (const auto clip : {sounds::kMenuMusic, sounds::kCrowd}) {
        const Samples samples = decoded(clip);
        ASSERT_FALSE(samples.empty()) << clip;
        // The channels are interleaved, so the first channel's last sample lies kStereo from the
        // end and is compared with that same channel's first.
        EXPECT_NEAR(samples.front(), samples[samples.size() - kStereo], 0.02F) << clip;
    }
}

TEST(SoundClips, TheFreeHitLinesWaitForTheNoBallCall) {
    Random random{1};
    const Samples call = decoded(commentaryClip("noball", random).value());
    // Searched from the back: base() lies one past the last audible sample, so this is the length
    // of the call without its silent tail.
    const auto callEnds = std::find_if(call.rbegin(), call.rend(), audible).base() - call.begin();
    int lines = 0;
    for (const std::string& clip : everySoundClip()) {
        if (clip.find("/FreeHit/") == std::string::npos) continue;
        const Samples line = decoded(clip);
        EXPECT_GT(std::ranges::find_if(line, audible) - line.begin(), callEnds) << clip;
        ++lines;
    }
    // Without a count the test would pass if no clip matched the folder.
    EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace cricket
