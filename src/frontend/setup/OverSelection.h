#pragma once

#include <vector>

#include "data/GenericSingleton.h"
#include "frontend/shell/Toggle.h"

namespace cricket {

class Label;

/// The first set-up page: how many overs a side.
class OverSelection : public GenericSingleton<OverSelection> {
public:
    struct Package {
        Toggle toggle;
        Label& OversText;
    };

    struct Widgets {
        Widget& Holder;
        Label& TitleText;
        std::vector<Package> OversPackages;  ///< Three, evenly spaced about the middle.
        Button& backButton;
        Button& NextButton;
    };

    explicit OverSelection(Widgets widgets);

    void ShowMe();

private:
    void CheckForMode();
    void SelectOver(std::size_t package);
    void Back();
    void Next();

    Widgets widgets_;
    float packageSpacing_;
};

}  // namespace cricket
