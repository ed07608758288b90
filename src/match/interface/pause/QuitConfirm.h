#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// Asks before the user leaves a match.
class QuitConfirm : public GenericSingleton<QuitConfirm> {
public:
    struct Widgets {
        Widget& holder;
        Button& stayBtn;
        Button& leaveBtn;
    };

    explicit QuitConfirm(Widgets widgets);

    void showMe();
    /// Back to the pause menu.
    void hideMe();

private:
    void leave();

    Widgets widgets_;
};

}  // namespace cricket
