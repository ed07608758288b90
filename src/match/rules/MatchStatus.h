#pragma once

#include <string>

namespace cricket {

/// What the screen is given over to, and so what a tap or a key means.
enum class InterfacePhase {
    None,
    Intro,
    BattingCard,
    BowlingCard,
    BatsmanIn,
    BatsmanOut,
    Bowling,
    Shot,
    Run,
    Target,
    MatchOver,
};

/// What the rules and the screens of a match tell each other.
struct MatchStatus {
    InterfacePhase action = InterfacePhase::None;
    bool CanPauseGame = false;
    bool isGamePaused = false;
    bool ballInPlay = false;  ///< From asking the field for a ball until it is booked.
    bool inningsCompleted = false;
    bool gameQuit = false;  ///< The match is being left: nothing more is booked, played or heard.

    std::string ScoreStr;  ///< "42-1"
    std::string ExtraStr;  ///< "EXTRAS 3"
    std::string OversStr;  ///< "4.2(10)"
};

}  // namespace cricket
