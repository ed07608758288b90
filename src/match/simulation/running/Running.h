#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

/// The two batsmen between the wickets, and the calls that send them and send them back.
class Running {
public:
    explicit Running(Play& play) : play_(play) {}

    void reset();
    /// The non-striker walks in with the bowler.
    void backUp();
    void returnToCrease();

    /// Runs are on, or off, from now.
    void open();
    void close();

    void InitRun(bool takeRun) { takeRun_ = takeRun; }
    void touchCancelRun();
    void readKeys();
    void LookForRunByComputerBatsman();
    void RunnerActions();

    int currentBallNoOfRuns() const { return runs_; }
    /// From the start of a run until it is made or given up.
    bool isRunUnderWay() const;

private:
    enum class Status { Idle, GetReady, BackToCrease, Run, ReachTheCrease, ComeToHalt };
    enum class Button { None, Run, Cancel };

    struct Leg {
        Person* batsman = nullptr;
        Status status = Status::Idle;
        Vec3 direction{0};
        float speed = 0;

        /// His z, counted in the direction that he runs.
        float progress() const;
        void turnAndRun() const;
    };

    bool canSetOff() const;
    void startRun();
    Leg legToward(Person& batsman, float endSign) const;
    float runningSpeed() const;
    void cancelRunningBetweenWicket();
    void repeatRecordedCalls();
    void advance(Leg& leg);
    void completeRun();
    bool strikerIsInHisOwnHalf() const;
    bool throwIsWithin(float metres) const;
    Button buttonToOffer() const;
    void offer(Button button);

    Play& play_;
    Leg striker_;     ///< Whoever set off from the striker's end for this run.
    Leg nonStriker_;  ///< The run is his to complete.
    bool canTakeRun_ = false;
    bool takeRun_ = false;
    bool sentBack_ = false;
    bool aiCancelRun_ = false;
    int runs_ = 0;
    std::size_t callsMade_ = 0;
    Button button_ = Button::None;
};

}  // namespace cricket::sim
