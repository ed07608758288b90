#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/Lines.h"
#include "autoplay/listen/Capture.h"
#include "autoplay/listen/Earpiece.h"
#include "autoplay/player/PlayerOptions.h"

namespace cricket::autoplay {

struct ListenOptions {
    std::uint64_t seed = 1;
    /// Where SDL's disk driver writes what the device is sent.
    std::string out = "heard.raw";
    /// Music and ambience switched off, as a player may have left them.
    bool switchedOff = false;
    /// How many times faster than a listener would hear it; from 1 to 20.
    int pace = 1;
    PlayerOptions player;
};

/// A sound that the game asked for, and where and how loud it was found in what the device was sent.
struct HeardSound {
    AskedSound asked;
    double askedSeconds = 0;            ///< Into the capture.
    std::optional<double> lateSeconds;  ///< After it was asked for; none where it wasn't found.
    float likeness = 0;                 ///< Of its opening to what was heard there, from 0 to 1.
    /// As heard relative to as asked for: 1 when it plays at its own volume. Other sounds sway it little, unless they
    /// share its voices, as the crowd's roars and murmur do.
    std::optional<float> loudness;
    double heardSeconds = 0;  ///< From where it was found to its end, or to where it was stopped.
};

/// The crowd's murmur over a stretch in which nothing else was heard.
struct CrowdStretch {
    double at = 0;    ///< Its start, in seconds into the capture.
    float level = 0;  ///< Relative to the murmur's volume.
};

struct Hearing {
    std::vector<HeardSound> sounds;
    std::vector<Line> balls;  ///< As the match command prints them, with the second into the capture.
    double seconds = 0;
    Levels levels;
    std::size_t clipped = 0;
    /// The roars and chants of the crowd share its voices, so the murmur is measured only where it plays alone.
    std::vector<CrowdStretch> crowd;
};

/// Plays the launch, then the opening of a quick match and its first over, through the real mixer and SDL's disk
/// driver, each step of the game waiting for the device to have been sent as much sound as the step lasts. Writes a
/// line for every ball, every sound asked for, and the levels. Throws `Failure`.
Hearing listenToAnOver(const ListenOptions& options, const LineSink& sink);

}  // namespace cricket::autoplay
