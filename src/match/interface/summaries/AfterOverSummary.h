#pragma once

#include "data/GenericSingleton.h"
#include "engine/graphics/Texture.h"
#include "match/interface/WidgetKinds.h"

namespace cricket {

/// The state of the match after each over.
class AfterOverSummary : public GenericSingleton<AfterOverSummary> {
public:
    struct InningsLine {
        Widget& holder;
        Image& flag;
        Label& team;
        Label& score;
        Label& overs;
        Label& runRate;
    };

    struct Widgets {
        Widget& holder;
        InningsLine firstInnings;
        InningsLine secondInnings;
        Image& CupImage;
        TextureRef leagueCup;
        Label& gameModeName;
        Label& gameModeStage;
        /// Covers the screen, so that a tap anywhere continues.
        Button& tapToContinue;
    };

    explicit AfterOverSummary(Widgets widgets);

    void ShowMe();
    void HideMe();
    /// To the choice of bowler when the user is in the field, otherwise straight to the next over.
    void Continue();

private:
    void ValidateScoreDetails();
    void ValidateGameModeDetails();

    Widgets widgets_;
    Task showTap_;
};

}  // namespace cricket
