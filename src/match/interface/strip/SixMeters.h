#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// Counts up the distance of a big hit while it is in the air.
class SixMeters : public GenericSingleton<SixMeters> {
public:
    struct Widgets {
        Widget& stripBg;
        Label& stripText;
    };

    explicit SixMeters(Widgets widgets);

    void show(bool flag);
    void setDistance(int metres);

private:
    Widgets widgets_;
    int metres_ = -1;
};

}  // namespace cricket
