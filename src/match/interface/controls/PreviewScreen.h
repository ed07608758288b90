#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/GenericSingleton.h"
#include "data/MatchTerms.h"
#include "engine/core/Math.h"
#include "match/interface/WidgetKinds.h"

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
        std::vector<Widget*> FielderIcon;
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

    /// World positions. Whoever is left out is not drawn, except that fielders stay where they were.
    struct Positions {
        std::optional<Vec3> ball;
        std::optional<Vec3> striker;
        std::optional<Vec3> nonStriker;
        /// The nine fielders, then the bowler and the keeper.
        std::span<const Vec3> fielders;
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
    void UpdatePreviewScreen(const Positions& positions);

private:
    void onStart() override;

    Widgets widgets_;
};

}  // namespace cricket
