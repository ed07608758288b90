#pragma once

#include "data/GenericSingleton.h"

namespace cricket {

class Camera;

/// The trajectory view's camera: a swoop in behind the stumps, then three more views, all on real time.
class BallSimulationCameraScripts : public GenericSingleton<BallSimulationCameraScripts> {
public:
    explicit BallSimulationCameraScripts(Camera& camera) : ballSimulationCamera(camera) {}

    /// Each view lasts the longer the more balls there are to watch. `startBalls` is called once the swoop is over.
    void StartBallSimulationCamera(int ballCount, Action startBalls);
    /// Stops the moves and switches the camera off.
    void skip();

private:
    void onCreate() override { skip(); }

    Camera& ballSimulationCamera;
    Task mainSeq;
};

}  // namespace cricket
