#pragma once

#include <string>

namespace cricket {

/// One playing of one sound. 0 is none, and every operation accepts it, or a voice that has ended.
using Voice = int;

/// The platform's mixer. Sounds are resource paths without an extension; volumes run from 0 to 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// A hint that the sound is needed soon.
    virtual void prepare(const std::string& sound) = 0;
    /// Never waits for decoding. A missing sound plays nothing.
    virtual Voice play(const std::string& sound, float volume, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
    /// True while it is paused, too.
    virtual bool playing(Voice voice) const = 0;
    /// Holds every voice, also those started meanwhile.
    virtual void setAllPaused(bool paused) = 0;
};

/// For a machine without sound.
class SilentAudio final : public AudioBackend {
public:
    void prepare(const std::string&) override {}
    Voice play(const std::string&, float, bool) override { return 0; }
    void stop(Voice) override {}
    void setVolume(Voice, float) override {}
    void setPaused(Voice, bool) override {}
    bool playing(Voice) const override { return false; }
    void setAllPaused(bool) override {}
};

AudioBackend& audio();

}  // namespace cricket
