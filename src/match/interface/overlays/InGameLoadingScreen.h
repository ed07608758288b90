#pragma once

#include <functional>

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

class Tween;

/// The panel that covers the screen while the view changes after a celebration.
class InGameLoadingScreen : public GenericSingleton<InGameLoadingScreen> {
public:
    static constexpr float kShownSeconds = 1.5F;

    struct Widgets {
        Widget& Holder;
        /// Its way on and off, within `kShownSeconds`.
        std::function<Tween()> animation;
    };

    explicit InGameLoadingScreen(Widgets widgets);

    /// Comes up after a moment and goes again by itself.
    void flash();

private:
    Sequence showBriefly();

    Widgets widgets_;
};

}  // namespace cricket
