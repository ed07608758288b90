#pragma once

#include "match/simulation/Pause.h"
#include "match/simulation/Play.h"
#include "match/simulation/ball/Contacts.h"
#include "match/simulation/ball/StruckBall.h"
#include "match/simulation/batting/Footwork.h"
#include "match/simulation/batting/Striker.h"
#include "match/simulation/bowling/Bowler.h"
#include "match/simulation/bowling/BowlerChoice.h"
#include "match/simulation/bowling/BowlersMark.h"
#include "match/simulation/bowling/PitchingSpot.h"
#include "match/simulation/fielding/BoundaryFetch.h"
#include "match/simulation/replay/Replays.h"
#include "match/simulation/review/Reviews.h"
#include "match/simulation/staging/LiveCamera.h"
#include "match/simulation/staging/Staging.h"

namespace cricket::sim {

/// Everyone whom `MatchController` conducts. Each knows only the play and those that it is given here.
struct Cast {
    Cast(Field field, MatchController& conductor) : controller(conductor), play(std::move(field)) {}

    /// Readies them all for a ball, or for its replay.
    void reset();

    MatchController& controller;
    Play play;

    BowlerChoice bowlerChoice;
    BowlersMark bowlersMark{play};
    PitchingSpot pitchingSpot{play};
    Bowler bowler{play};

    Footwork footwork{play};
    Striker striker{play};
    Contacts contacts{play};
    StruckBall struckBall{play};
    Running running{play};

    DeadBall deadBall{play, controller};
    MainUmpire umpire{play, deadBall, reviews};
    LineCalls lineCalls{play, deadBall, running};

    FieldPlacement placement{play};
    WicketKeeper keeper{play, umpire, lineCalls};
    BowlersDouble bowlersDouble{play, lineCalls};
    Return throwIn{play, keeper, bowlersDouble, running, lineCalls};
    Gathering gathering{play, placement, throwIn, running, umpire};
    Chase chase{play, placement, gathering};
    BoundaryFetch boundaryFetch{play, chase};

    LiveCamera liveCamera{play};
    ReplayCamera replayCamera{play};
    Replays replays{play, controller, replayCamera, deadBall, placement};
    Reviews reviews{play, deadBall, replays};
    Staging staging{play};
    Pause pause{play};
};

}  // namespace cricket::sim
