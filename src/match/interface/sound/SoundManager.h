#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace cricket {

class AudioSource;

/// Plays the music, the crowd, the effects and the commentary, within `GameController::settings`. Added once, it lives
/// for the rest of the run as `GameController::sndController`.
class SoundManager : public Component {
public:
    // After a change of the settings.
    void bgMusicToggle();
    void ambientToggle();
    void updateBGMVolume();
    void updateSFXVolume();
    void muteBGMVolume(float vol);

    void PlayButtonSnd();
    void PlayCoinSnd();

    // By name, on top of whatever is playing; see SoundLibrary.cpp. An unknown name plays nothing.
    void PlayGameSnd(std::string_view SoundType);
    void PlayCommentarySnd(std::string_view SoundType);

    void StopCommentary();
    void RemoveGameSounds();

private:
    void onCreate() override;
    void onStart() override;
    void onSceneLoaded(int buildIndex) override;
    void onDestroy() override;

    void playClick(std::string_view clip);
    void applyAmbience();

    AudioSource* BGMSource = nullptr;
    AudioSource* CrowdSource = nullptr;
    AudioSource* btnSource = nullptr;
    AudioSource* source = nullptr;
    AudioSource* StadiumMusic = nullptr;
    AudioSource* ComentarySource = nullptr;
};

}  // namespace cricket
