#pragma once

#include "match/simulation/Play.h"

namespace cricket {
enum class Milestone;
}

namespace cricket::sim {

/// The moments around the play: the warm-up, a batsman's walk, his milestones and the trophy.
class Staging {
public:
    explicit Staging(Play& play) : play_(play) {}

    void NewInnings();
    void initGameIntro();
    void StartIntroFielderAnimation();
    void IntroCompleted();
    void initBatsmanExit();

    void batsmanCelebration(Milestone milestone);
    void RotateUltraMotionCameraBatsmanCelebration() const;
    void destroyCelebrationBatsman() const;

    void ChangeFieldersToWinningTeam(bool ismyTeamWin) const;
    void SetCeremonyFielders();
    void ShowCeremonyCemera() const;
    void AnimateCameraToFieldersCelebration();

    /// Ends the warm-up or the celebration, whichever they are at.
    void letFieldersRest() { fieldersBusy_.stop(); }

private:
    /// Ends whatever the last ball left moving, so that people can be placed.
    void stopPlay() const;
    /// Every few seconds each fielder picks a warm-up or this clip.
    void keepFieldersBusy(std::string_view otherClip);

    Play& play_;
    TaskOwner tasks_;
    Task fieldersBusy_;
};

}  // namespace cricket::sim
