#pragma once

#include <optional>

#include "data/GenericSingleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "match/simulation/review/ReviewScreens.h"

namespace cricket {

/// The third umpire's decision across the bottom of the picture, while the umpire on the field signals it.
class DecisionBanner : public GenericSingleton<DecisionBanner> {
public:
    struct Widgets {
        Widget& holder;
        Panel& plate;
        Label& decision;
        Label& detail;
    };

    explicit DecisionBanner(const Widgets& widgets) : widgets_(widgets) { widgets_.holder.hide(); }

    /// None hides it.
    void show(std::optional<ReviewDecision> decision);

private:
    Widgets widgets_;
};

}  // namespace cricket
