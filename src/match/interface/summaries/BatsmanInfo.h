#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// The caption under a dismissed batsman as he walks off.
class BatsmanInfo : public GenericSingleton<BatsmanInfo> {
public:
    struct Widgets {
        Widget& holder;
        Image& LogoFlag;
        Label& NameTxt;
        Label& RunsTxt;
        Label& BallsTxt;
        Label& OutStats;
    };

    explicit BatsmanInfo(Widgets widgets);

    void Hide(bool hidden);
    void UpdateRecord(int TeamID, int playerID);

private:
    Widgets widgets_;
};

}  // namespace cricket
