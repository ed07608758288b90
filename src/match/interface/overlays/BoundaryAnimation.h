#pragma once

#include <array>
#include <functional>

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

class Tween;

/// The banner that greets a four, a six, a wicket or a hat-trick.
class BoundaryAnimation : public GenericSingleton<BoundaryAnimation> {
public:
    static constexpr int kPictures = 4;

    struct Widgets {
        Widget& Holder;
        /// One picture for each kind of celebration, in the order above.
        std::array<Widget*, kPictures> resultSprites;
        /// Brings a picture on and takes it off again.
        std::function<Tween(Widget& picture)> animation;
    };

    explicit BoundaryAnimation(Widgets widgets);

    /// When the banner has run its course, the loading panel covers the change of view.
    void ShowMe(int index);
    /// Cuts the banner short, with no loading panel after it.
    void HideMe();

private:
    Widgets widgets_;
    Task animation_;
};

}  // namespace cricket
