#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "match/simulation/Play.h"

namespace cricket::sim {

/// The batsman on strike, the user's or the computer's: he makes up his mind, chooses a stroke and times it.
class Striker {
public:
    explicit Striker(Play& play) : play_(play) {}

    void reset();
    /// The width of his perfect timing comes from this.
    static float GetBattingAbility();
    void offerShotTutorial() { shotTutorialOffered_ = true; }

    void seeTheRelease();
    void ShotSelected(bool isPower, float shotAngle);
    /// Chooses the stroke once he has decided and the ball is in the shot window, and leaves a ball that gets past.
    void GetBattingInput();
    void UpdateBattingTimingMeter();
    /// Starts the chosen stroke at the moment that brings the bat down on the ball. True in that step.
    bool ExecuteTheShot();

    /// Where the ball, which is now on the bat, will go.
    ShotOutcome hitTheBall() const;
    void meetTheBall() const;
    /// The ball has hit something or gone by, so his stroke runs on at its natural pace.
    void followThrough() const;
    void noticeIfBeaten();
    void DecreaseConfidenceLevel() const;

private:
    enum class Status { Watching, Decided, Committed, Swinging, Beaten };

    void decide(ShotSector sector, bool lofted, float shotAngle);
    void readShotKeys();
    void commitTo(const Stroke& stroke);
    bool isTimeToSwing() const;
    void swing(const PlayedStroke& played);
    BallReading readTheBall() const;
    bool playsDownTheWrongLine() const;
    bool getsAThinEdge() const;

    Play& play_;
    Status status_ = Status::Watching;
    ShotIntent intent_;
    std::optional<float> aim_;
    ShotTiming timing_;
    bool needleMoves_ = false;
    ClipState* clip_ = nullptr;
    float contactClipTime_ = 0;
    bool shotTutorialOffered_ = false;
};

}  // namespace cricket::sim
