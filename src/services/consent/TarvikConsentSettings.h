#pragma once

#include "engine/scene/Component.h"

namespace cricket {

class Button;

/// Runs the button that lets the player change their advertising consent. It hides where the law asks for none.
class TarvikConsentSettings : public Component {
public:
    explicit TarvikConsentSettings(Button& SettingsBtn);

    void OpenSettings();

private:
    void onStart() override { refreshButton(); }
    void refreshButton();
    void onFormClosed();

    Button& button_;
    bool isLoading = false;
};

}  // namespace cricket
