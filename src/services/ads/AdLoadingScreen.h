#pragma once

#include "data/GenericSingleton.h"

namespace cricket {

class Image;
class Widget;

/// A short break between two screens, with a medium rectangle on show.
class AdLoadingScreen : public GenericSingleton<AdLoadingScreen> {
public:
    struct Widgets {
        Widget& Holder;
        Image& loadingImage;
    };

    explicit AdLoadingScreen(Widgets widgets) : widgets_(widgets) {}

    /// `waitTime` is in real seconds. `callback` may be empty, and runs whether or not there was an ad.
    void ShowLoadingAD(float waitTime, Action callback);
    bool isShowing() const;

private:
    void onDestroy() override;
    Sequence run(float waitTime, Action callback);

    Widgets widgets_;
};

}  // namespace cricket
