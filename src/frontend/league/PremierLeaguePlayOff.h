#pragma once

#include <array>
#include <vector>

#include "data/GenericSingleton.h"
#include "engine/graphics/Texture.h"
#include "frontend/shell/TeamBadge.h"

namespace cricket {

class Button;
class Widget;
struct Bracket;

/// The bracket of the last four, and the way into the user's next match in it.
class PremierLeaguePlayOff : public GenericSingleton<PremierLeaguePlayOff> {
public:
    struct Slot {
        TeamBadge team;
        Widget& selectedFlag;  ///< Marks the user's team in the match to be played.
    };

    struct Widgets {
        Widget& holder;
        /// Four slots for qualifier 1 and the eliminator, two for qualifier 2 and two for the final.
        std::array<std::vector<Slot>, 3> rounds;
        Label& footer;
        Button& playButton;
        Button& backButton;
    };

    /// `TBD` stands in for the crest of a team that isn't known yet.
    PremierLeaguePlayOff(Widgets widgets, TextureRef TBD);

    /// The play-offs must have been started.
    void ShowMe();
    void HideMe();

private:
    void DrawFixtures(const Bracket& bracket) const;
    void ContinueSelected();
    void BackSelected();

    Widgets widgets_;
    TextureRef unknownTeam_;
};

}  // namespace cricket
