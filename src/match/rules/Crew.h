/*
 * Puts the parts of a match into one object and wires them together by reference, to the shared
 * `status`, to the counters or to the whole crew.
 */
#pragma once

#include "match/rules/GameMode.h"
#include "match/rules/flow/Aftermath.h"
#include "match/rules/flow/BatsmanViews.h"
#include "match/rules/flow/Booking.h"
#include "match/rules/flow/InningsFlow.h"
#include "match/rules/flow/MatchPause.h"
#include "match/rules/flow/RebowlOffers.h"
#include "match/rules/flow/Replays.h"
#include "match/rules/input/BattingGestures.h"
#include "match/rules/input/MatchInput.h"
#include "match/rules/input/PlayPhases.h"
#include "match/rules/input/Skipping.h"
#include "match/rules/scoring/Scorebook.h"

namespace cricket::rules {

/// Those who run a match for `GameMode`. Each keeps its own state and reaches the others through this.
struct Crew {
    // `*this` is passed on while the crew is still being built, so a member's constructor may keep
    // the reference but must not use members declared after it.
    explicit Crew(const GameMode::Widgets& widgets)
        : offers(widgets.rebowl), replays(*this, widgets.skip), skipping(*this, widgets.skip.SkipBtn) {}

    // Members are built in the order they stand in: `counters` has to come before `book`, and
    // `status` before `phases` and `pause`.
    MatchStatus status;
    RewardCounters counters;
    Scorebook book{counters};

    InningsFlow innings{*this};
    Booking booking{*this};
    RebowlOffers offers;
    Aftermath aftermath{*this};
    Replays replays;
    BatsmanViews views{*this};

    PlayPhases phases{status};
    BattingGestures gestures;
    Skipping skipping;
    MatchInput input{*this};
    MatchPause pause{status};
};

}  // namespace cricket::rules
