#pragma once

#include <string>

#include "data/GenericSingleton.h"

namespace cricket {

class Image;
class Widget;

/// Waits three seconds, then loads a scene in place of this one while `bar` shows how far it has come.
Sequence loadSceneBehind(Image& bar, std::string sceneName);

/// Covers the screen between the menus and the match.
class LoadingPanel : public GenericSingleton<LoadingPanel> {
public:
    struct Widgets {
        Widget& Holder;
        Widget& sceneLoadingPanel;
        Widget& delayLoadingPanel;
        Image& loadingFillbar;
    };

    explicit LoadingPanel(const Widgets& widgets);

    /// Stays until the new scene replaces it. There is no cancelling, and a second call does nothing.
    void ShowSceneLoading(std::string sceneName);
    /// A short wait with nothing to load.
    void ShowLoadingDelay();
    void HideMe();

private:
    void show(bool withBar);

    Widgets widgets_;
    Task load_;
};

}  // namespace cricket
