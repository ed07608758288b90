#pragma once

#include <string_view>

#include "data/GenericSingleton.h"

namespace cricket {

class Animator;
class Camera;

/// Films the start of an innings, a dismissed batsman walking off and the new one walking in.
class IntroScript : public GenericSingleton<IntroScript> {
public:
    /// `flights` holds the camera's two clips, whose events steer the intro.
    IntroScript(Camera& camera, Animator& flights);

    void StartGameIntro();
    void EndIntroCutScene();

    // The striker's figure stands in for whichever of the batting side walks.
    void initBatsmanExit(int playerID);
    void initBatsmanEntry(int playerID);
    /// Each step of the intro and of a walk: drifts the camera, and ends the walk when its time is up.
    void UpdateIntro();
    // These end a walk early. Each hands back to the rules once, and only during its own walk.
    void batsmanExitStopped();
    void batsmanEntryStopped();

private:
    enum class View { None, Flight, WalkingOff, WalkingIn };

    void onCreate() override;

    void onFlightEvent(std::string_view event);
    void ZoomToStriker();
    void IntroCompleted();
    void followWalker(View view, Vec3 localPosition, Vec3 localAngles);
    /// False when that walk is not the one being filmed.
    bool endWalk(View view);
    void releaseCamera();

    Camera& introCam;
    Animator& camAnimation;
    View introAction = View::None;
    double introTime = 0;
};

}  // namespace cricket
