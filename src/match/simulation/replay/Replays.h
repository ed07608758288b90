#pragma once

#include "match/simulation/fielding/FieldPlacement.h"
#include "match/simulation/replay/DeliveryRerun.h"
#include "match/simulation/replay/ReplayCamera.h"
#include "match/simulation/umpiring/DeadBall.h"

namespace cricket::sim {

/// Starts and ends replays. A replay bowls the ball again from its record; it decides nothing, so watching it and
/// skipping it come to the same.
class Replays {
public:
    Replays(Play& play, DeliveryRerun& rerun, ReplayCamera& camera, DeadBall& deadBall, const FieldPlacement& placement)
        : play_(play), rerun_(rerun), camera_(camera), deadBall_(deadBall), placement_(placement) {}

    void ShowReplay();
    /// Goes to half speed for the delivery itself.
    void slowForTheDelivery();
    /// Also how a replay ends by itself, and what stands in for one that isn't shown. Whatever was waiting for it
    /// follows: the third umpire's verdict, or the booking.
    void SkipReplay();
    void HideReplay();
    /// The replay of a review is over, and its decision waits to be booked.
    void endReview();

private:
    void stopTheAction();
    Sequence announceAndPost();
    void finish();

    Play& play_;
    DeliveryRerun& rerun_;
    ReplayCamera& camera_;
    DeadBall& deadBall_;
    const FieldPlacement& placement_;
    Task verdict_;
};

}  // namespace cricket::sim
