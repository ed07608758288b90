/*
 * Takes one camera through the trajectory view with a single tween chain, timed from the moment
 * the view opens. The opening pose is set directly; the swoop and the call that releases the balls
 * then come at fixed times, and three later moves at times that grow with the ball count.
 * `mainSeq` holds the chain, so that a new start or `skip` can stop the one still running.
 */
#include "match/interface/trajectory/BallSimulationCameraScripts.h"

#include "engine/graphics/Camera.h"
#include "engine/time/Tween.h"

namespace cricket {
namespace {

struct View {
    Vec3 position;
    Vec3 angles;
};

constexpr View kOpening{{-21.937F, 6.44491F, -2.4234F}, {7.428F, 88.762F, 0}};
constexpr View kRightRear{{-1.7783F, 2.3475F, 16.7059F}, {14.647F, 171.956F, 0}};
constexpr View kBottomRear{{-0.0428F, 1.3475F, 14.4192F}, {7.944F, -181.85F, 0}};
constexpr View kSide{{7.95074F, 1.05222F, 9.2357F}, {2.1F, -94.71F, 0}};
constexpr View kLeftRear{{1.7783F, 2.3475F, 16.7059F}, {14.647F, -171.956F, 0}};

constexpr float kFieldOfView = 40;
constexpr float kSwoopStartSeconds = 0.2F;
constexpr float kMoveSeconds = 1.2F;
constexpr float kBallsStartSeconds = 2;
constexpr float kSecondsPerBall = 0.6F;

Tween moveTo(SceneObject& rig, const View& view) {
    // Position and angles run side by side over the same 1.2 seconds, so both arrive together.
    return tween::chain()
        .then(tween::move(rig, view.position, kMoveSeconds))
        .with(tween::rotate(rig, view.angles, kMoveSeconds));
}

}  // namespace

void BallSimulationCameraScripts::StartBallSimulationCamera(int ballCount, Action startBalls) {
    SceneObject& rig = ballSimulationCamera.object();
    rig.setPosition(kOpening.position);
    rig.setEulerAngles(kOpening.angles);
    ballSimulationCamera.fieldOfView = kFieldOfView;
    ballSimulationCamera.setEnabled(true);

    const float timeInterval = kSecondsPerBall * static_cast<float>(ballCount);
    mainSeq.stop();
    // The swoop ends at 0.2 + 1.2 = 1.4 seconds and the balls start at 2. With six balls
    // `timeInterval` is 3.6, so the later moves begin at 10.8, 14.4 and 18.
    mainSeq = play(tween::chain()
                       .at(kSwoopStartSeconds, moveTo(rig, kRightRear))
                       .at(kBallsStartSeconds, tween::chain().call(std::move(startBalls)))
                       .at(3 * timeInterval, moveTo(rig, kBottomRear))
                       .at(4 * timeInterval, moveTo(rig, kSide))
                       .at(5 * timeInterval, moveTo(rig, kLeftRear))
                       .unscaled());
}

void BallSimulationCameraScripts::skip() {
    // Also keeps `startBalls` from being called when the view closes before the balls have
    // started.
    mainSeq.stop();
    ballSimulationCamera.setEnabled(false);
}

}  // namespace cricket
