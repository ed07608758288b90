#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// The 3, 2, 1 that leads back into play after a pause. The field does the counting.
class ResumeCountdown : public GenericSingleton<ResumeCountdown> {
public:
    struct Widgets {
        Widget& resumeGO;
        Label& digit;
    };

    explicit ResumeCountdown(Widgets widgets);

    /// The match's panels and the pause button give way to it for as long as it shows.
    void show(bool shown);
    void showDigit(int digit);

private:
    Widgets widgets_;
    Task animation_;
};

}  // namespace cricket
