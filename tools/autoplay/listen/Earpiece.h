#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace cricket::autoplay {

/// A sound that the game asked for, at a frame of what the device had been sent by then.
struct AskedSound {
    std::string sound;
    float volume = 0;  ///< The last that it was given.
    bool loop = false;
    std::size_t askedAt = 0;
    std::optional<std::size_t> stoppedAt;
};

/// Passes everything on to the mixer, and notes each sound that the game plays.
class Earpiece final : public AudioBackend {
public:
    Earpiece(AudioBackend& mixer, std::function<std::size_t()> framesSent)
        : mixer_(mixer), framesSent_(std::move(framesSent)) {}

    const std::vector<AskedSound>& asked() const { return asked_; }

    void prepare(const std::string& sound) override { mixer_.prepare(sound); }
    Voice play(const std::string& sound, float volume, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setPaused(Voice voice, bool paused) override { mixer_.setPaused(voice, paused); }
    bool playing(Voice voice) const override { return mixer_.playing(voice); }
    void setAllPaused(bool paused) override { mixer_.setAllPaused(paused); }

private:
    AskedSound* find(Voice voice);

    AudioBackend& mixer_;
    std::function<std::size_t()> framesSent_;
    std::vector<AskedSound> asked_;
    std::vector<Voice> voices_;  ///< Of each sound asked for.
};

}  // namespace cricket::autoplay
