/*
 * Plays sounds through the shared backend and remembers their voices, so that volume, pause and
 * stop reach the clip and the one-shots alike.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace cricket {

void AudioSource::setClip(std::string sound) {
    audio().stop(clipVoice_);
    clip_ = std::move(sound);
}

void AudioSource::play() {
    audio().stop(clipVoice_);
    if (clip_.empty() || !active()) return;
    // Lifts the pause from one-shots as well, so the new clip doesn't start paused.
    setPaused(false);
    clipVoice_ = audio().play(clip_, volume_, loop);
    track(clipVoice_);
}

void AudioSource::playOneShot(const std::string& sound) {
    if (active()) track(audio().play(sound, volume_, false));
}

void AudioSource::track(Voice voice) {
    // Ended voices are cleared out here, which keeps the list from growing with every one-shot.
    std::erase_if(voices_, [](Voice old) { return !audio().playing(old); });
    voices_.push_back(voice);
    // A sound started during a pause waits with the others.
    if (paused_) audio().setPaused(voice, true);
}

void AudioSource::stop() {
    for (const Voice voice : std::exchange(voices_, {})) audio().stop(voice);
    paused_ = false;
}

void AudioSource::setPaused(bool paused) {
    paused_ = paused;
    for (const Voice voice : voices_) audio().setPaused(voice, paused);
}

bool AudioSource::isPlaying() const {
    return !paused_ && std::ranges::any_of(voices_, [](Voice voice) { return audio().playing(voice); });
}

void AudioSource::setVolume(float volume) {
    volume_ = clamp01(volume);
    for (const Voice voice : voices_) audio().setVolume(voice, volume_);
}

}  // namespace cricket
