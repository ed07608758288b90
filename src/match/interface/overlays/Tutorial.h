#pragma once

#include <array>

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

class Tween;

/// The three lessons of a new batsman's first balls. Each freezes the match; whoever hides it restarts the clock.
class Tutorial : public GenericSingleton<Tutorial> {
public:
    static constexpr int kArrows = 8;

    struct Widgets {
        Widget& BatsmanMove;
        Widget& hand;
        Widget& BatsmanShot;
        /// Anticlockwise from the one that points up.
        std::array<Widget*, kArrows> shotsArrows;
        Widget& loftedShot;
        Widget& shotHand;
    };

    explicit Tutorial(Widgets widgets);

    void showPositionHolder();
    // These two do nothing while the computer bats.
    void showShotHolder();
    void showLoftedShotHand();

    void hideTutorial();
    bool isShowing() const;

private:
    void show(Widget& overlay, Tween animation);

    Widgets widgets_;
    Task sequence;
};

}  // namespace cricket
