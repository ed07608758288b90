#pragma once

#include "engine/time/TaskOwner.h"

namespace cricket::rules {

struct Crew;

/// After a wicket: the batsman walks off beside his card, and the next walks in beside his.
class BatsmanViews {
public:
    explicit BatsmanViews(Crew& crew) : crew_(crew) {}

    void InitBatsmanInfo(int batsmanOut);
    // Each does nothing unless that walk is showing, so that its end and a skip can't both lead on.
    void batsmanExitStopped();
    void batsmanEntryStopped();

    /// The intro or one of the walks is showing.
    bool filming() const;
    void update();

private:
    void ShowBatsmamInfoView();
    void stoppedExitView();
    void ShowBatsmanRecord();
    void BatsmanEntryView();

    Crew& crew_;
    int batsmanOutIndex_ = 0;
    TaskOwner tasks_;
};

}  // namespace cricket::rules
