#pragma once

#include "engine/Cover.h"
#include "engine/scene/Component.h"

namespace cricket {

class Button;

/// The no-internet popup. For as long as it exists the banners are away, and, as it is set, the game is frozen and
/// silent. It leaves the game running at full speed, whatever the speed was before.
class NoInternetPanel : public Component {
public:
    struct Holds {
        bool PauseTimeScale = true;
        bool MuteAudioListner = true;
    };

    NoInternetPanel(Button& retry, Holds holds);

    void Panel_RetryBtn();

private:
    void onStart() override;
    void onDestroy() override;
    void PauseBackground(bool value);

    /// The back key must not turn pages behind the popup.
    Cover cover_;
    Holds holds_;
    bool pausing_ = false;
};

}  // namespace cricket
