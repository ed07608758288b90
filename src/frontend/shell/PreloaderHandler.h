#pragma once

#include "engine/scene/Component.h"

namespace cricket {

class Button;
class Image;
class Widget;

/// Between the splash and the menus: gives a new installation its wallet and settings, and greets it once.
class PreloaderHandler : public Component {
public:
    struct Widgets {
        Widget& InstallationPopup;
        Button& okButton;
        Image& loadingFillbar;
    };

    explicit PreloaderHandler(const Widgets& widgets);

private:
    void onStart() override;
    void PreloaderAction();
    void LoadNextScene();

    Widgets widgets_;
};

}  // namespace cricket
