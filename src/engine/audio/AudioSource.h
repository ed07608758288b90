#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Component.h"

namespace cricket {

/// A volume shared by one clip and any number of one-shots. It falls silent when it is disabled or destroyed.
class AudioSource : public Component {
public:
    bool loop = false;

    const std::string& clip() const { return clip_; }
    /// Stops the clip that was playing. Empty for none.
    void setClip(std::string sound);
    /// The clip, from its start.
    void play();
    /// On top of whatever is playing.
    void playOneShot(const std::string& sound);
    void stop();
    void setPaused(bool paused);
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    void onDisable() override { stop(); }
    void track(Voice voice);

    std::string clip_;
    Voice clipVoice_ = 0;
    std::vector<Voice> voices_;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace cricket
