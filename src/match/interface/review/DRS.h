#pragma once

#include <array>

#include "data/GenericSingleton.h"
#include "engine/ui/Panel.h"
#include "match/interface/review/ReviewRequestPanel.h"

namespace cricket {

/// The request for a review of a leg-before decision, six seconds to answer, and the rows of ball tracking.
class DRS : public GenericSingleton<DRS> {
public:
    /// A row of the tracking panel. Its result opens downward from its top.
    struct ResultRow {
        Widget& row;
        Widget& opener;
        Panel& plate;
        Label& text;
    };
    struct Widgets {
        ReviewRequestWidgets request;
        Widget& DRSResultUIHolder;
        std::array<ResultRow, 5> DRSResultUIPanel;  ///< Decision, pitching, impact, wickets, shot offered.
    };

    explicit DRS(const Widgets& widgets);

    /// The panel comes up two seconds later, once the umpire's finger has been seen.
    void ShowMe(const ReviewRequest& request);
    void YesBtnClicked();
    void NoBtnClicked();

    /// Every row but the last closes at once.
    void ResetPanelTransition();
    /// Row 4 is a fixed band; the others open in 0.6 s with the text on the colour.
    void ShowDRSResultPanel(sim::TrackingRow row, const sim::TrackingLine& line);
    void Hide();

private:
    void DelayShowMe();
    Sequence SetDRSTimer();
    void SetSecond();
    void close();

    Widgets widgets_;
    ReviewRequest request_;
    ReviewAnswer answer_;
    int secCount = 0;
    Task countdown_;
};

}  // namespace cricket
