/*
 * Shares six audio sources among the music, crowd, clicks, effects and commentary, and starts or
 * stops them as scenes load, settings change or the game asks for a sound by name. onCreate makes
 * the sources, so it has to run before the other methods use them. Settings are read at each call
 * and not watched, so a change is heard only once a method that applies it runs. A source with an
 * empty clip counts as idle, which is how bgMusicToggle decides whether to start one.
 */
#include "match/interface/sound/SoundManager.h"

#include "data/GameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "match/interface/sound/SoundLibrary.h"

namespace cricket {
namespace {

constexpr std::string_view kPreloaderScene = "Preloader";
constexpr std::string_view kMenuScene = "MainMenu";
constexpr std::string_view kMatchScene = "Stadium";

const SoundSettings& settings() {
    return GameController::settings;
}

void playFromStart(AudioSource& source, std::string_view clip, float volume) {
    source.setClip(std::string{clip});
    source.setVolume(volume);
    source.play();
}

// Clears the clip as well as stopping, because bgMusicToggle starts a source only when its clip is
// empty.
void silence(AudioSource& source) {
    source.stop();
    source.setClip({});
}

}  // namespace

void SoundManager::onCreate() {
    object().keepAcrossScenes();
    GameController::sndController = this;
    for (AudioSource** slot : {&BGMSource, &CrowdSource, &btnSource, &source, &StadiumMusic, &ComentarySource}) {
        *slot = &object().add<AudioSource>();
    }
    BGMSource->loop = true;
    CrowdSource->loop = true;
}

void SoundManager::onStart() {
    // With the music off the theme is still started, at volume 0.
    playFromStart(*StadiumMusic, sounds::kThemeSong, settings().bgMusicVal ? 1 : 0);
    // Read ahead, so that the first click, murmur or crack isn't late.
    for (auto clip :
         {sounds::kButton, sounds::kCoin, sounds::kCrowd, sounds::kMenuMusic, sounds::kBat, sounds::kWheel}) {
        audio().prepare(std::string{clip});
    }
}

void SoundManager::onDestroy() {
    // A manager that has been replaced as sndController must not clear the pointer to its
    // successor.
    if (GameController::sndController == this) GameController::sndController = nullptr;
}

void SoundManager::onSceneLoaded(int buildIndex) {
    // A scene loaded on top of another, such as the ceremony, is neither the menu nor the match.
    const Scene& active = scenes().active();
    // For a scene loaded on top this is empty and equals neither name: the menu music is silenced
    // below, the crowd is left alone and the match part is skipped.
    const std::string_view loaded = active.buildIndex() == buildIndex ? std::string_view{active.name()} : "";

    if (loaded == kMenuScene) silence(*CrowdSource);
    if (loaded == kMenuScene && settings().bgMusicVal) {
        playFromStart(*BGMSource, sounds::kMenuMusic, settings().menuBgVolume);
    } else {
        silence(*BGMSource);
    }

    if (loaded != kMatchScene) return;
    applyAmbience();
    // Starts the theme again on the source that onStart used, now at the effects volume.
    if (settings().ambientVal) playFromStart(*StadiumMusic, sounds::kThemeSong, settings().sfxVolume);
}

void SoundManager::bgMusicToggle() {
    const std::string& scene = scenes().active().name();
    if (!settings().bgMusicVal) {
        silence(*BGMSource);
    } else if (scene == kMenuScene || scene == kPreloaderScene) {
        // Menu music that is already loaded is left to run instead of starting over.
        if (BGMSource->clip().empty()) playFromStart(*BGMSource, sounds::kMenuMusic, settings().menuBgVolume);
    } else if (CrowdSource->clip().empty()) {
        playFromStart(*CrowdSource, sounds::kCrowd, settings().sfxVolume);
    }
}

void SoundManager::ambientToggle() {
    if (scenes().active().name() == kMatchScene) applyAmbience();
}

void SoundManager::applyAmbience() {
    if (settings().ambientVal) {
        playFromStart(*CrowdSource, sounds::kCrowd, settings().sfxVolume);
    } else {
        silence(*source);
        silence(*CrowdSource);
    }
}

void SoundManager::updateBGMVolume() {
    BGMSource->setVolume(settings().menuBgVolume);
}

void SoundManager::updateSFXVolume() {
    source->setVolume(settings().sfxVolume);
    CrowdSource->setVolume(settings().sfxVolume);
}

void SoundManager::muteBGMVolume(float vol) {
    BGMSource->setVolume(vol);
}

void SoundManager::PlayButtonSnd() {
    playClick(sounds::kButton);
}

void SoundManager::PlayCoinSnd() {
    playClick(sounds::kCoin);
}

void SoundManager::playClick(std::string_view clip) {
    btnSource->setClip(std::string{clip});
    if (settings().ambientVal) {
        btnSource->setVolume(settings().sfxVolume);
        btnSource->play();
    } else {
        btnSource->stop();
        CrowdSource->setClip({});
    }
}

void SoundManager::PlayGameSnd(std::string_view SoundType) {
    const auto clip = effectClip(SoundType);
    // With the ambience off nothing is touched, so the source keeps its clip and volume.
    if (!clip || !settings().ambientVal) return;
    // The close of play rings over whatever effect the source last held.
    if (SoundType != "MatchComplete") source->setClip(*clip);
    source->setVolume(settings().sfxVolume);
    source->playOneShot(*clip);
    // Puts the menu music back to its setting, undoing an earlier muteBGMVolume.
    if (SoundType == "MatchComplete" || SoundType == "wheel") updateBGMVolume();
}

void SoundManager::PlayCommentarySnd(std::string_view SoundType) {
    const auto clip = commentaryClip(SoundType, looksRandom());
    if (!clip) return;
    // With the ambience off the line is still taken, but not heard.
    ComentarySource->setClip(*clip);
    // Full volume, not the effects volume that PlayGameSnd uses.
    ComentarySource->setVolume(settings().ambientVal ? 1 : 0);
    ComentarySource->playOneShot(*clip);
}

void SoundManager::StopCommentary() {
    silence(*ComentarySource);
}

// Only forgets the held clip; unlike silence, it makes no call to stop.
void SoundManager::RemoveGameSounds() {
    source->setClip({});
}

}  // namespace cricket
