/*
 * Declares a caption that is filled, shown and faded by separate calls, over widgets it doesn't
 * own.
 */
#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// The caption under a batsman as he walks in.
class BatsmanRecord : public GenericSingleton<BatsmanRecord> {
public:
    // Holds references, so the widgets must outlive the caption.
    struct Widgets {
        Widget& batsmanRecord;
        Image& Flag;
        Label& TeamNameText;
        Label& NameTxt;
        Label& battingStyleText;
    };

    explicit BatsmanRecord(Widgets widgets);

    void Show(bool shown);
    void UpdateRecord(int TeamID, int playerID);
    void FadeRecord(float alpha, float duration);

private:
    Widgets widgets_;
};

}  // namespace cricket
