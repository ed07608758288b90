#pragma once

#include "match/rules/MatchStatus.h"

namespace cricket::rules {

struct Crew;

/// The keys, and the taps that land on the picture rather than on a control.
class MatchInput {
public:
    explicit MatchInput(Crew& crew) : crew_(crew) {}

    void update();

private:
    void GetKeyBoardInput();
    void leaveTutorial();
    void goOn();

    Crew& crew_;
    InterfacePhase lastPhase_ = InterfacePhase::None;
};

}  // namespace cricket::rules
