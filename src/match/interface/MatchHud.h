#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// Everything that lies over live play, as one layer: the score strip, the field map and the controls.
class MatchHud : public GenericSingleton<MatchHud> {
public:
    explicit MatchHud(Widget& layer) : layer_(layer) {}

    /// Leaves each panel's own state alone, so that they come back as they were.
    void Hide(bool hidden);

private:
    Widget& layer_;
};

}  // namespace cricket
