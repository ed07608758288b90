#include "autoplay/listen/ListenCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "autoplay/Session.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/match/MatchOptions.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "match/interface/sound/SoundLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/files/FolderResources.h"

namespace cricket::autoplay {
namespace {

using platform::kSampleRate;
using platform::kStereo;

constexpr std::size_t kFramesPerStep = kSampleRate / 60;
/// How long each of the mixer's buffers lasts.
constexpr double kBufferMilliseconds = 1024 * 1000.0 / kSampleRate;
constexpr int kFastestPace = 20;
/// As long as a player takes, at the least, to reach a match through the menus, in which the clips read ahead at the
/// launch are decoded.
constexpr int kStepsBeforeTheMatch = 6 * 60;
constexpr int kBallsInAnOver = 6;
/// Enough for the roar and the commentary of the over's last ball.
constexpr int kStepsAfterTheOver = 8 * 60;
/// A sound asked for in one step is sent in the next buffer or the one after; one that has to be decoded first takes a
/// little longer. In a listener's seconds: decoding takes as long at any pace, so at a faster one it spans more sound.
constexpr double kLatestSeconds = 1.0;
/// The file's size can trail what the driver has written by a buffer of the C library.
constexpr double kEarliestSeconds = 0.03;
constexpr int kCrowdStretchSeconds = 2;
constexpr std::size_t kShortestMeasured = kSampleRate / 10;
/// The device is sent a buffer at least this often, or it has stopped.
constexpr auto kDeviceStalled = std::chrono::seconds{10};

std::size_t framesIn(const std::string& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : bytes / (sizeof(float) * kStereo);
}

double secondsAt(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

double thousandths(double value) {
    return std::round(value * 1000) / 1000;
}

int paceOf(const ListenOptions& options) {
    return std::clamp(options.pace, 1, kFastestPace);
}

void useTheDiskDriver(const ListenOptions& options) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", options.out.c_str(), 1);
    // Milliseconds between buffers.
    const auto delay = static_cast<int>(std::lround(kBufferMilliseconds / paceOf(options)));
    setenv("SDL_DISKAUDIODELAY", std::to_string(delay).c_str(), 1);
}

/// Holds the game back until the device has been sent `frame` frames.
void waitForTheDevice(const std::string& file, std::size_t frame) {
    std::size_t sent = framesIn(file);
    auto lastGrowth = std::chrono::steady_clock::now();
    while (sent < frame) {
        std::this_thread::sleep_for(std::chrono::microseconds{200});
        const std::size_t now = framesIn(file);
        if (now > sent) lastGrowth = std::chrono::steady_clock::now();
        if (std::chrono::steady_clock::now() - lastGrowth > kDeviceStalled) {
            throw Failure("the sound device stopped taking sound: is SDL's disk driver there?");
        }
        sent = now;
    }
}

/// Where and how loud one sound was heard.
/// `until`: where the same sound was next asked for, so that the search can't mistake the one for the other.
HeardSound hear(const AskedSound& asked, std::size_t until, const Capture& heard, const Resources& files, int pace) {
    HeardSound sound{.asked = asked, .askedSeconds = secondsAt(asked.askedAt)};
    const auto clip = platform::decodeOgg(files.text(asked.sound + ".ogg").value_or(""));
    if (asked.volume <= 0 || !clip) return sound;
    const auto early = static_cast<std::size_t>(kEarliestSeconds * kSampleRate);
    const auto late = static_cast<std::size_t>(kLatestSeconds * pace * kSampleRate);
    const std::optional<Found> found = heard.find(*clip, asked.askedAt > early ? asked.askedAt - early : 0,
                                                  std::min(asked.askedAt + late, std::max(until, std::size_t{1}) - 1));
    if (!found) return sound;
    sound.lateSeconds = secondsAt(found->start) - sound.askedSeconds;
    sound.likeness = found->likeness;
    const std::size_t end = asked.stoppedAt.value_or(heard.frames());
    // A sound cut off at once, as when a source is given the same clip again, is too short to measure.
    if (end < found->start + kShortestMeasured) return sound;
    const std::size_t ends = asked.loop ? end : std::min(end, found->start + clip->size() / kStereo);
    sound.heardSeconds = secondsAt(ends - found->start);
    if (const auto gain = heard.gainOf(*clip, found->start, found->start, end, asked.loop)) {
        sound.loudness = *gain / asked.volume;
    }
    return sound;
}

double heardFrom(const HeardSound& sound) {
    return sound.askedSeconds + sound.lateSeconds.value_or(0);
}

bool overlaps(const HeardSound& sound, double from, double to) {
    return sound.asked.sound != sounds::kCrowd && sound.lateSeconds && heardFrom(sound) < to &&
           from < heardFrom(sound) + sound.heardSeconds;
}

/// The murmur's level over each stretch, from when it was first heard to when it stopped, in which nothing else was.
std::vector<CrowdStretch> crowdAlone(const HeardSound& crowd, const std::vector<HeardSound>& others,
                                     const Capture& heard, const Resources& files) {
    std::vector<CrowdStretch> stretches;
    const auto clip = platform::decodeOgg(files.text(crowd.asked.sound + ".ogg").value_or(""));
    if (!clip || !crowd.lateSeconds) return stretches;
    const auto start = static_cast<std::size_t>(std::lround(heardFrom(crowd) * kSampleRate));
    const std::size_t end = crowd.asked.stoppedAt.value_or(heard.frames());
    constexpr std::size_t kStretch = kCrowdStretchSeconds * kSampleRate;
    for (std::size_t from = start; from + kStretch <= end; from += kStretch) {
        const double at = secondsAt(from);
        if (std::ranges::any_of(
                others, [&](const HeardSound& other) { return overlaps(other, at, at + kCrowdStretchSeconds); })) {
            continue;
        }
        const float gain = heard.gainOf(*clip, start, from, from + kStretch, true).value_or(0);
        stretches.push_back({.at = at, .level = gain / crowd.asked.volume});
    }
    return stretches;
}

Line soundLine(const HeardSound& sound) {
    Line line{{"event", "sound"},
              {"sound", sound.asked.sound},
              {"at", thousandths(sound.askedSeconds)},
              {"volume", thousandths(sound.asked.volume)},
              {"loop", sound.asked.loop}};
    line["late"] = sound.lateSeconds ? Line(thousandths(*sound.lateSeconds)) : Line();
    line["likeness"] = thousandths(sound.likeness);
    line["loudness"] = sound.loudness ? Line(thousandths(*sound.loudness)) : Line();
    return line;
}

Line summaryLine(const Hearing& hearing) {
    Line line{{"event", "listen"},
              {"seconds", thousandths(hearing.seconds)},
              {"peakDbfs", thousandths(dbfs(hearing.levels.peak))},
              {"rmsDbfs", thousandths(dbfs(hearing.levels.rms))},
              {"clipped", hearing.clipped}};
    if (!hearing.crowd.empty()) {
        const auto [quietest, loudest] = std::ranges::minmax(hearing.crowd, {}, &CrowdStretch::level);
        line["crowd"] = {{"stretches", hearing.crowd.size()},
                         {"quietest", thousandths(quietest.level)},
                         {"loudest", thousandths(loudest.level)}};
    }
    return line;
}

/// The game, from its launch to a little after the first over, in step with the device.
std::vector<Line> playTheOver(const ListenOptions& options, AudioBackend& ear, const LineSink& sink) {
    platform::MemoryStore store;
    if (options.switchedOff) store.values["Settings"] = "0|0|1|1|";
    std::vector<Line> balls;
    Session session{options.seed, &store, &ear};
    MatchLog log{session, [&](const Line& line) {
                     Line stamped = line;
                     if (line.at("event") == "ball") {
                         stamped["at"] = thousandths(secondsAt(framesIn(options.out)));
                         balls.push_back(stamped);
                     }
                     sink(stamped);
                 }};
    MatchPlayer player{options.player, options.seed};

    const std::size_t origin = framesIn(options.out);
    std::size_t steps = 0;
    const auto step = [&] {
        player.update();
        session.step();
        log.update();
        waitForTheDevice(options.out, origin + ++steps * kFramesPerStep);
    };
    // The sound manager comes to life in the preloader, which reads the switches first.
    session.game().start("Preloader");
    for (int loading = 0; loading < kStepsBeforeTheMatch; ++loading) step();
    setUpMatch({.mode = PlayMode::QuickPlay,
                .overs = GameController::Overs.front(),
                .seed = options.seed,
                .player = options.player});
    scenes().load("Stadium");
    while (GameController::battingTeam().currentMatchBalls < kBallsInAnOver && !GameController::match.gameCompleted) {
        step();
    }
    for (int after = 0; after < kStepsAfterTheOver; ++after) step();
    return balls;
}

}  // namespace

Hearing listenToAnOver(const ListenOptions& options, const LineSink& sink) {
    useTheDiskDriver(options);
    const platform::FolderResources files;
    std::unique_ptr<AudioBackend> mixer = platform::openMixer(files);
    Earpiece ear{*mixer, [&options] { return framesIn(options.out); }};
    waitForTheDevice(options.out, 1);

    Hearing hearing{.balls = playTheOver(options, ear, sink)};
    mixer.reset();  // Closes the file.

    const Capture heard{options.out};
    hearing.seconds = heard.seconds();
    hearing.levels = levelsOf(heard.samples());
    hearing.clipped = heard.clipped();
    const std::vector<AskedSound>& asked = ear.asked();
    for (auto sound = asked.begin(); sound != asked.end(); ++sound) {
        const auto again =
            std::find_if(sound + 1, asked.end(), [&](const AskedSound& later) { return later.sound == sound->sound; });
        const std::size_t until = again == asked.end() ? heard.frames() : again->askedAt;
        sink(soundLine(hearing.sounds.emplace_back(hear(*sound, until, heard, files, paceOf(options)))));
    }
    for (const HeardSound& sound : hearing.sounds) {
        if (sound.asked.sound == sounds::kCrowd) {
            std::ranges::copy(crowdAlone(sound, hearing.sounds, heard, files), std::back_inserter(hearing.crowd));
        }
    }
    sink(summaryLine(hearing));
    return hearing;
}

}  // namespace cricket::autoplay
