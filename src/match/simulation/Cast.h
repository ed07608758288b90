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

/// Everyone whom `MatchController` conducts. Each knows only the play and those that it is given here, and reaches
/// the conductor only through the two narrow interfaces it is built with.
struct Cast {
    Cast(Field field, ReplayRequests& replayRequests, DeliveryRerun& rerun)
        : replayRequests(replayRequests), rerun(rerun), play(std::move(field)) {}

    /// Readies them all for a ball, or for its replay.
    void reset();

    ReplayRequests& replayRequests;
    DeliveryRerun& rerun;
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

    // Each is built after those it is given.
    DeadBall deadBall{play, replayRequests};
    FieldPlacement placement{play};
    LiveCamera liveCamera{play};
    ReplayCamera replayCamera{play};
    Replays replays{play, rerun, replayCamera, deadBall, placement};
    Reviews reviews{play, deadBall, replays};
    MainUmpire umpire{play, deadBall, reviews};
    LineCalls lineCalls{play, deadBall, running};

    WicketKeeper keeper{play, umpire, lineCalls};
    BowlersDouble bowlersDouble{play, lineCalls};
    FieldersReturn fieldersReturn{play, keeper, bowlersDouble, running, lineCalls};
    Gathering gathering{play, placement, fieldersReturn, running, umpire};
    Chase chase{play, placement, gathering};
    BoundaryFetch boundaryFetch{play, chase};

    Staging staging{play};
    Pause pause{play};
};

}  // namespace cricket::sim
