/*
 * Gives the current play mode its title; two of the modes share one.
 */
#include "match/interface/ModeTitle.h"

#include "data/GameController.h"

namespace cricket {

std::string_view modeTitle() {
    switch (GameController::mode()) {
        case PlayMode::QuickPlay: return "QuickPlay";
        case PlayMode::T20Cup:
        case PlayMode::PremierLeague: return "Varenta T20 CUP";
        case PlayMode::WorldCup: return "World Cup";
        case PlayMode::SuperOver: return "Super Over";
        case PlayMode::SuperChase: return "Super Chase";
        case PlayMode::Practice: return "Practice";
        case PlayMode::TestMatch: return "Test Match";
    }
    // With no default case, a compiler can warn of a mode left out; a value outside the cases ends
    // here with an empty title.
    return {};
}

}  // namespace cricket
