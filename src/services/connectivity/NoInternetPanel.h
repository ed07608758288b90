#pragma once

#include "engine/Cover.h"
#include "engine/scene/Component.h"

namespace cricket {

class Button;

/// The no-internet popup. For as long as it exists the game is frozen and silent, and the banners are away.
class NoInternetPanel : public Component {
public:
    explicit NoInternetPanel(Button& retry);

    void Panel_RetryBtn();

private:
    void onStart() override;
    void onDestroy() override;
    void PauseBackground(bool value);

    /// The back key must not turn pages behind the popup.
    Cover cover_;
    bool pausing_ = false;
};

}  // namespace cricket
