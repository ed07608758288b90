#pragma once

#include <string_view>

#include "data/GenericSingleton.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// The batsman's buttons, the timing meter and the test match's loft meter.
class BattingControls : public GenericSingleton<BattingControls> {
public:
    /// The timing meter reads from minus this, far too early, to plus this, far too late.
    static constexpr float kTimingRange = 100;
    /// The perfect band at a scale of 1 reaches this far to each side, in the meter's units.
    static constexpr float kPerfectBandReach = 20;

    struct Widgets {
        Widget& allBtns;
        /// Holds the loft and grounded buttons and their selected looks.
        Widget& shotButtons;
        Button& LoftBtn;
        Widget& loftSelected;
        Button& GroundedBtn;
        Widget& groundSelected;
        Button& RunBtn;
        Button& CancelBtn;
        Widget& LoftMeter;
        Image& LoftFill;
        Label& loftProgress;
        Widget& battingMeter;
        /// Travels the whole width of its parent.
        Widget& battingMeterPointer;
        Widget& perfectRegion;
        Label& battingTimingNeedleText;
    };

    explicit BattingControls(Widgets widgets);

    void Hide(bool hidden);

    /// The choice between lofted and grounded shots, kept from one match to the next.
    bool lofted() const { return lofted_; }
    void loftButtonClicked();
    void GroundedButtonClicked();
    void EnableShot(bool enabled);
    void LoftMeterFill(int batsmanID);

    void EnableRun(bool enabled);
    void EnableCancelRun(bool enabled);
    /// Asks for one run; further presses count only after a second, or once that run is completed.
    void RunClicked();
    void CancelClicked();
    void RunCompleted();
    /// Hides the run button too.
    void hideCancelBtn();

    /// Sizes the perfect band for a batsman of this ability.
    void updateBatsmanTiming(float ability);
    /// Half the width of the perfect band, in the meter's units.
    int btmPerfectValue() const { return btmPerfectValue_; }
    void showTimingMeter(bool shown);
    void setTiming(float reading, std::string_view grade);

    bool offersShotChoice() const;
    bool offersRun() const;
    bool offersCancel() const;

private:
    void onCreate() override;

    void choose(bool lofted);
    void PassToRun();
    void blockRunsFor(float duration);

    Widgets widgets_;
    bool lofted_ = false;
    bool canToggle_ = false;
    int btmPerfectValue_ = 0;
};

}  // namespace cricket
