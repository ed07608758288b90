#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// The innings break. Opening it sets the target.
class TargetScreen : public GenericSingleton<TargetScreen> {
public:
    struct Widgets {
        Widget& holder;
        Image& LogoFlag;
        Label& TargetTxt;
        Button& continueBtn;
    };

    explicit TargetScreen(Widgets widgets);

    void Hide(bool hidden);
    bool isOpen() const;
    /// Starts the second innings.
    void Continue();

private:
    void UpdateTarget();

    Widgets widgets_;
};

}  // namespace cricket
