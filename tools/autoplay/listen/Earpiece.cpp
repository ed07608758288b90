/*
 * Relays each call to the mixer and logs what was played; `asked_` and `voices_` grow in step, so
 * a voice's index in one finds its sound in the other.
 */
#include "autoplay/listen/Earpiece.h"

#include <algorithm>

namespace cricket::autoplay {

Voice Earpiece::play(const std::string& sound, float volume, bool loop) {
    const Voice voice = mixer_.play(sound, volume, loop);
    asked_.push_back({.sound = sound, .volume = volume, .loop = loop, .askedAt = framesSent_()});
    voices_.push_back(voice);
    return voice;
}

void Earpiece::stop(Voice voice) {
    AskedSound* sound = find(voice);
    // A source stops every voice it has played, including those long finished.
    if (sound && !sound->stoppedAt && mixer_.playing(voice)) sound->stoppedAt = framesSent_();
    // Comes last, because the check above must ask whether the voice still plays before it is
    // stopped.
    mixer_.stop(voice);
}

void Earpiece::setVolume(Voice voice, float volume) {
    if (AskedSound* sound = find(voice)) sound->volume = volume;
    mixer_.setVolume(voice, volume);
}

AskedSound* Earpiece::find(Voice voice) {
    const auto found = std::ranges::find(voices_, voice);
    // Zero matches no sound, even if `play` has stored it.
    if (voice == 0 || found == voices_.end()) return nullptr;
    return &asked_[static_cast<std::size_t>(found - voices_.begin())];
}

}  // namespace cricket::autoplay
