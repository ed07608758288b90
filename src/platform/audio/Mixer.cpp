#include "platform/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/SoundCache.h"

namespace cricket::platform {
namespace {

constexpr int kChannelCount = 24;
/// 23 ms: soon enough for bat on ball, and long enough to survive a busy processor.
constexpr int kBufferFrames = 1024;
/// Room for the music, or for everything that is heard often in a match.
constexpr std::size_t kCacheBytes = 32 << 20;

/// A channel of SDL's mixer, and the voice that has it.
struct Channel {
    int number = 0;
    Voice voice = 0;
    std::string sound;
    bool loop = false;
    bool paused = false;
    bool started = false;
    std::shared_ptr<Samples> samples;  ///< Null until they have been decoded.
    Mix_Chunk chunk{};

    bool busy() const { return voice != 0 && (!started || Mix_Playing(number) != 0); }

    void setVolume(float volume) const { Mix_Volume(number, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))); }

    void start() {
        chunk = {.allocated = 0,
                 .abuf = reinterpret_cast<Uint8*>(samples->data()),
                 .alen = static_cast<Uint32>(samples->size() * sizeof(float)),
                 .volume = MIX_MAX_VOLUME};
        Mix_PlayChannel(number, &chunk, loop ? -1 : 0);
        started = true;
    }

    void release() {
        Mix_HaltChannel(number);
        voice = 0;
        paused = started = false;
        samples.reset();
    }
};

/// A voice takes its channel at once. If its sound isn't in the cache, the decoding thread starts it when it is ready.
class Mixer final : public AudioBackend {
public:
    /// Takes over the open device.
    explicit Mixer(const Resources& resources) : resources_(resources) {
        Mix_AllocateChannels(kChannelCount);
        for (int number = 0; Channel & channel : channels_) channel.number = number++;
        Mix_SetPostMix(limit, &limiter_);
        decoder_ = std::jthread{[this](const std::stop_token& stop) { decodeUntil(stop); }};
    }

    ~Mixer() override {
        decoder_.request_stop();
        decoder_.join();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void prepare(const std::string& sound) override {
        const std::scoped_lock lock{mutex_};
        queue(sound);
    }

    Voice play(const std::string& sound, float volume, bool loop) override {
        const std::scoped_lock lock{mutex_};
        const auto channel = std::ranges::find_if_not(channels_, &Channel::busy);
        if (channel == channels_.end()) return 0;
        channel->release();
        channel->voice = ++lastVoice_;
        channel->sound = sound;
        channel->loop = loop;
        channel->setVolume(volume);
        channel->samples = cache_.find(sound);
        // Wanted now, so it goes before whatever is only being read ahead.
        if (!channel->samples) queue(sound, Urgency::Now);
        runOrHold(*channel);
        return channel->voice;
    }

    void stop(Voice voice) override {
        change(voice, [](Channel& channel) { channel.release(); });
    }

    void setVolume(Voice voice, float volume) override {
        change(voice, [volume](Channel& channel) { channel.setVolume(volume); });
    }

    void setPaused(Voice voice, bool paused) override {
        change(voice, [this, paused](Channel& channel) {
            channel.paused = paused;
            runOrHold(channel);
        });
    }

    bool playing(Voice voice) const override {
        const std::scoped_lock lock{mutex_};
        const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
        return channel != channels_.end() && channel->busy();
    }

    void setAllPaused(bool paused) override {
        const std::scoped_lock lock{mutex_};
        allPaused_ = paused;
        for (Channel& channel : channels_) runOrHold(channel);
    }

private:
    static void limit(void* limiter, Uint8* mix, int bytes) {
        static_cast<Limiter*>(limiter)->apply(
            {reinterpret_cast<float*>(mix), static_cast<std::size_t>(bytes) / sizeof(float)});
    }

    void change(Voice voice, const auto& action) {
        const std::scoped_lock lock{mutex_};
        const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
        if (voice != 0 && channel != channels_.end()) action(*channel);
    }

    void runOrHold(Channel& channel) const {
        if (!channel.samples) return;
        if (channel.paused || allPaused_) {
            Mix_Pause(channel.number);
        } else if (channel.started) {
            Mix_Resume(channel.number);
        } else {
            channel.start();
        }
    }

    enum class Urgency { Soon, Now };

    void queue(const std::string& sound, Urgency urgency = Urgency::Soon) {
        if (urgency == Urgency::Now) {
            toDecode_.push_front(sound);
        } else {
            toDecode_.push_back(sound);
        }
        workArrived_.notify_one();
    }

    void decodeUntil(const std::stop_token& stop) {
        std::unique_lock lock{mutex_};
        while (workArrived_.wait(lock, stop, [this] { return !toDecode_.empty(); }) && !stop.stop_requested()) {
            const std::string sound = std::move(toDecode_.front());
            toDecode_.pop_front();
            if (cache_.find(sound)) continue;
            lock.unlock();
            const std::shared_ptr<Samples> samples = decode(sound);
            lock.lock();
            deliver(sound, samples);
        }
    }

    /// Null when the sound is missing or damaged.
    std::shared_ptr<Samples> decode(const std::string& sound) const {
        std::optional<Samples> samples = decodeOgg(resources_.text(sound + ".ogg").value_or(""));
        return samples ? std::make_shared<Samples>(std::move(*samples)) : nullptr;
    }

    void deliver(const std::string& sound, const std::shared_ptr<Samples>& samples) {
        if (samples) cache_.add(sound, samples);
        for (Channel& channel : channels_) {
            if (channel.voice == 0 || channel.samples || channel.sound != sound) continue;
            channel.samples = samples;
            if (samples) {
                runOrHold(channel);
            } else {
                channel.release();
            }
        }
    }

    const Resources& resources_;
    Limiter limiter_;  ///< Used only on SDL's audio thread.

    mutable std::mutex mutex_;  ///< Guards all that follows.
    std::array<Channel, kChannelCount> channels_;
    Voice lastVoice_ = 0;
    bool allPaused_ = false;
    SoundCache cache_{kCacheBytes};
    std::deque<std::string> toDecode_;
    std::condition_variable_any workArrived_;
    std::jthread decoder_;
};

/// The sound library's default is to print every failed look for a sound card, several lines each, when the
/// game only needs to say once that it plays silent.
void ignoreSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                             const char* /*format*/, ...) {}

void quietenTheSoundLibrary() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    using SetHandler = int (*)(decltype(&ignoreSoundLibraryError));
    if (auto* setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(&ignoreSoundLibraryError);
    }
    dlclose(library);
}

}  // namespace

std::unique_ptr<AudioBackend> openMixer(const Resources& resources) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    quietenTheSoundLibrary();
    // Mixed as floats, the sum can pass full scale unharmed on its way to the limiter.
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<Mixer>(resources);
    }
    logInfo("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
}

}  // namespace cricket::platform
