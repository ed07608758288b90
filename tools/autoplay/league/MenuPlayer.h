#pragma once

#include <initializer_list>
#include <optional>

#include "autoplay/player/Chaos.h"
#include "autoplay/player/Hands.h"
#include "engine/core/Random.h"

namespace cricket::autoplay {

/// Takes the user from the splash into one league match after another, and out of each again. It finds its way by
/// what is on the screen, so it can start anywhere, and it earns its tickets with videos and coins.
class MenuPlayer {
public:
    /// `overs` is the length that it picks for a new league: 10 or 20.
    MenuPlayer(Hands& hands, int overs, bool chaos, std::uint64_t seed);

    /// Before each step of the game, unless a match is being played.
    void update();

private:
    void look();
    bool pressAny(std::initializer_list<std::string_view> buttonNames);
    bool leaveMainPage();
    bool shop();
    bool setUpLeague();
    bool toss();
    bool shortOfTickets() const;

    Hands& hands_;
    Random random_;
    std::optional<Chaos> chaos_;
    int overs_;
    int fee_ = 0;  ///< As last seen on the league page.
    int teamsToSkip_;
};

}  // namespace cricket::autoplay
