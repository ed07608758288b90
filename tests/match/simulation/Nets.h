#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/GameController.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/MatchRules.h"
#include "match/simulation/MatchScreens.h"
#include "match/simulation/field/Field.h"
#include "support/TestEngine.h"

namespace cricket {

struct Swipe {
    float angle = 270;
    bool lofted = false;
    float atBallZ = 0;  ///< 0 is perfect.
};

/// One ball, as the bowler and the batsman mean to play it.
struct BallPlan {
    Side batting = Side::User;
    Side bowling = Side::User;
    BowlingType type = BowlingType::Fast;
    Hand arm = Hand::Right;
    Hand hand = Hand::Right;
    StumpSide side = StumpSide::Left;
    int layout = 1;
    int speed = 6;
    float swing = 2;
    float turn = 0;
    bool overstep = false;
    std::optional<Vec2> spot;  ///< x and z, for the user's bowler to drag the marker to.
    std::optional<Swipe> swipe;
    int runs = 0;            ///< That the user's batsman tries for.
    bool sendsBack = false;  ///< He thinks better of the first.
    int shuffle = 0;         ///< -1 holds him stepping to the screen's left through the run-up, 1 to its right.
};

/// What came of it, read as it was booked.
struct BallReport {
    BallResult result;
    int postings = 0;
    Contact contact = Contact::None;
    std::string shot;
    bool wide = false;
    bool freeHit = false;
    bool finite = true;  ///< The ball and every player kept a real position.
    /// Game seconds from the last step in which the ball in play was seen (until it went into a pair of hands, say)
    /// to the booking.
    float secondsOutOfSight = 0;
    std::vector<std::string> sounds;      ///< In the order they were asked for.
    std::vector<std::string> commentary;  ///< Likewise.
    std::vector<Vec3> path;
    std::vector<int> sixDistances;  ///< Each figure put up on the six-distance strip, in metres.
};

/// Any of the ways in which a ball can be bowled and played.
BallPlan anyBall(Random& random);

/// The real field, with a scorer who only listens and screens that show nothing.
class Nets : private MatchRules, private MatchScreens {
public:
    explicit Nets(std::uint64_t seed = 1);

    /// Plays until the ball is booked and a little longer, or for two minutes.
    BallReport bowl(const BallPlan& plan);
    /// Plays the last ball's replay, as the rules do after a boundary or a wicket. Returns the ball's path.
    std::vector<Vec3> watchReplay();

    MatchController& match() { return *match_; }
    Field& field() { return match_->field(); }

    TestEngine game;
    std::function<void()> onStep = [] {};
    bool holdsTheBall = false;  ///< Nobody answers the bowling controls.
    bool skipsReplays = false;
    int fieldChangedAlerts = 0;  ///< How often the batsman was told that the field had changed.
    int runOffers = 0;           ///< How often the run button has come up.
    int replaysShown = 0;
    std::string timingGrade;

private:
    void step();
    void dragTheMarker(Vec2 spot);
    void bat();

    void UpdateCurrentBall(const BallResult& result) override;
    void InitAnimation(Celebration) override { match_->updateBoundaryBall(); }
    void ShowBowlingInterface(bool open) override;
    void EnableRun(bool enabled) override {
        canRun_ = enabled;
        runOffers += enabled ? 1 : 0;
    }
    void GameIsOnReplay() override;
    void GameIsOnStumpingReplay() override { GameIsOnReplay(); }
    void GameIsOnThirdUmpireRunoutReplay() override { GameIsOnReplay(); }
    void ReplayIsNotShown() override { match_->SkipReplay(); }
    void ReplayCompleted() override { replaying_ = false; }
    bool isGamePaused() const override { return false; }
    int dotBallsBowled() const override { return 20; }
    Celebration lastCelebration() const override { return Celebration::None; }
    int btmPerfectValue() const override { return 4; }
    bool lofted() const override { return false; }
    float getArrowPos() const override { return plan_.overstep ? 0.7F : 0.5F; }
    void setTimingNeedle(float, std::string_view grade) override { timingGrade = grade; }

    void EnableMovement(bool) override {}
    void EnableShot(bool) override {}
    void EnableShotSelection(bool) override {}
    void EnableCancelRun(bool) override {}
    void GetShotSelected() override {}
    void ShowTutorial(TutorialHint) override {}
    void GameIsNotOnStumpingReplay() override {}
    void PlayGameSound(std::string_view name) override { report_.sounds.emplace_back(name); }
    void PlayComentary(std::string_view name) override { report_.commentary.emplace_back(name); }
    void allowPause(bool) override {}
    void updateBatsmanTiming(float) override {}
    void showBattingMeter(bool) override {}
    void showBattingControls(bool) override {}
    void RunCompleted() override {}
    void resetSpeedMeter() override {}
    void showFreeHitBg(bool) override {}
    void BowlerToBatsman() override {}
    void UpdateStripText(std::string_view) override {}
    void showSixDistance(int metres) override { report_.sixDistances.push_back(metres); }
    void hideSixDistance() override {}
    void UpdatePreviewScreen(const FieldMap&) override {}
    void UpdateBowlerSideChangeUI(StumpSide) override {}
    void showFieldChangedAlert(bool shown) override { fieldChangedAlerts += shown ? 1 : 0; }
    void previewCameraSwitched(bool) override {}
    void clearForCloseUp() override {}
    void beginResumeCountdown() override {}
    void showCountdownDigit(int) override {}
    void endResumeCountdown() override {}

    MatchController* match_ = nullptr;
    BallPlan plan_;
    bool swipeLetGo_ = false;
    BallReport report_;
    bool canRun_ = false;
    bool replaying_ = false;
    double ballLastSeenAt_ = 0;
};

}  // namespace cricket
