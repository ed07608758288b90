#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/intro/CameraFlight.h"

namespace cricket {

class Camera;

/// Films the start of an innings, a dismissed batsman walking off and the new one walking in.
class IntroScript : public GenericSingleton<IntroScript> {
public:
    struct Flights {
        /// Over the ground; it ends with `IntroCue::ZoomToStriker`.
        CameraFlight Before_Match;
        /// The openers walking out; it ends with `IntroCue::IntroCompleted`.
        CameraFlight New_Innings_batsmen_Entry;
    };

    IntroScript(Camera& camera, Flights flights);

    void StartGameIntro();
    void EndIntroCutScene();

    void initBatsmanExit();
    void initBatsmanEntry();
    /// Each step of the intro and of a walk: drifts the camera, and ends the walk when its time is up.
    void UpdateIntro();
    // These end a walk early. Each hands back to the rules once, and only during its own walk.
    void batsmanExitStopped();
    void batsmanEntryStopped();

private:
    enum class View { None, Flight, WalkingOff, WalkingIn };

    void onCreate() override;

    void fly(const CameraFlight& flight);
    void onCue(IntroCue cue);
    void ZoomToStriker();
    void IntroCompleted();
    void followWalker(View view, Vec3 localPosition, Vec3 localAngles);
    /// False when that walk is not the one being filmed.
    bool endWalk(View view);
    void releaseCamera();

    Camera& introCam;
    Flights flights_;
    Task flight_;
    View introAction = View::None;
    double introTime = 0;
};

}  // namespace cricket
