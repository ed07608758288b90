#pragma once

#include <array>

#include "data/GenericSingleton.h"
#include "data/MatchTerms.h"
#include "match/interface/WidgetKinds.h"
#include "match/simulation/MatchScreens.h"

namespace cricket {

/// The map of the field, with the user's choice of field and of the side to bowl from.
class PreviewScreen : public GenericSingleton<PreviewScreen> {
public:
    struct Widgets {
        Widget& previewScreen;
        /// The icons are placed from the centre of the ground's picture.
        Widget& BallIcon;
        Widget& StrikerIcon;
        Widget& RunnerIcon;
        std::array<Widget*, kPlayersPerSide> FielderIcon;
        /// Map units to a metre.
        float circleSize;
        Widget& alertPopup;
        /// Holds the field's name and the two buttons that change it.
        Widget& FieldRestrictBG;
        Label& FieldStatus;
        Button& PrevBtn;
        Button& NextBtn;
        Button& BowlerSideBtn;
    };

    enum class Step { Previous, Next };

    explicit PreviewScreen(Widgets widgets);

    void Hide(bool hidden);
    /// True offers the field and bowler's side buttons; false takes them away.
    void hideBtns(bool offered);
    /// Tells the batting user that the computer has moved its field.
    void showFieldChangedAlert(bool shown);

    void SetFieldPreview();
    /// Only closed fields during a powerplay, and no change for the batsman who earned a free hit.
    void NavigationClicked(Step step);
    void BowlerSideChangeClicked();
    /// `side` is where the button would send the bowler.
    void UpdateBowlerSideChangeUI(StumpSide side);
    void UpdatePreviewScreen(const FieldMap& map);

private:
    Widgets widgets_;
};

}  // namespace cricket
