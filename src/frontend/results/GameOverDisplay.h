#pragma once

#include "data/GenericSingleton.h"
#include "engine/graphics/Texture.h"

namespace cricket {

class Button;
class Image;
class Label;
class Widget;
struct Settlement;

/// The popup that ends the ceremony: who won, what it paid, and the way back to the menus.
class GameOverDisplay : public GenericSingleton<GameOverDisplay> {
public:
    struct Widgets {
        Widget& holder;
        Widget& doubleRewards;
        Widget& TopImage;
        Image& dynamicImage;
        Image& WinningCupImg;
        Widget& shine;
        Label& MatchStatsSubImg;
        Label& PLWon;
        Label& matchWonBy;
        Label& bonusCoins;
        Button& replayButton;
        Label& replayBtnText;
        Button& exitButton;
    };

    struct Pictures {
        TextureRef won;
        TextureRef lost;
        TextureRef tournamentEnd;
        TextureRef winnersCup;
        TextureRef runnersUpCup;
    };

    GameOverDisplay(const Widgets& widgets, Pictures pictures);

    /// Books the result if that hasn't been done.
    void ShowMe();
    void HideMe();

private:
    void ScreenOneDetails(const Settlement& settled);
    void AlignImages(const Settlement& settled);
    void ScreenOneAnimation();

    Widgets widgets_;
    Pictures pictures_;
};

}  // namespace cricket
