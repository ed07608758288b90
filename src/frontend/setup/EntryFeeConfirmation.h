#pragma once

#include "data/GenericSingleton.h"

namespace cricket {

class Button;
class Label;
class Widget;

/// Asks, over the playing elevens, before any tickets are taken.
class EntryFeeConfirmation : public GenericSingleton<EntryFeeConfirmation> {
public:
    struct Widgets {
        Widget& holder;
        Label& subText;
        Label& modeDetails;
        Label& matchFees;
        Button& backButton;
        Button& confirmButton;
    };

    explicit EntryFeeConfirmation(const Widgets& widgets);

    void ShowMe();
    /// Back to the elevens, with nothing paid.
    void HideMe();

private:
    Widgets widgets_;
};

}  // namespace cricket
