#pragma once

#include <vector>

#include "data/GenericSingleton.h"
#include "engine/graphics/Texture.h"
#include "frontend/shell/TeamBadge.h"

namespace cricket {

class Button;
class Widget;

struct PlayingXIPlayerInfo {
    Label& playerNameText;
    Image& playerType;
};

/// The last page before the toss: both elevens, and the entry fee where there is one.
class PlayingXI : public GenericSingleton<PlayingXI> {
public:
    struct Squad {
        Widget& panel;
        TeamBadge team;
        std::vector<PlayingXIPlayerInfo> players;
    };

    struct Widgets {
        Widget& Holder;
        Squad mine;
        Squad opponent;
        Button& backButton;
        Button& continueButton;
    };

    struct PlayerTypeImage {
        TextureRef batsman;
        TextureRef bowler;
        TextureRef allRounder;
        TextureRef keeper;
    };

    PlayingXI(Widgets widgets, PlayerTypeImage icons);

    void ShowMe();
    /// Takes the fee, if one is due, and goes on to the toss.
    void Continue();

private:
    void SetPlayingXI(const Squad& squad, TeamInfo& team) const;
    void ValidateTeam();
    void ConfigureGameBeforeToss();
    void Back();

    Widgets widgets_;
    PlayerTypeImage icons_;
};

/// The way back from the playing elevens and the toss: to the team page, or to the tournament's.
void returnToMatchChoice();

/// Leaves the menus for the match that `GameController` describes.
void GotoGroundScene();

}  // namespace cricket
