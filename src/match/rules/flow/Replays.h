#pragma once

#include <optional>

#include "match/rules/RulesWidgets.h"

namespace cricket::rules {

struct Crew;

/// The last two are the third umpire's.
enum class ReplayKind { Action, Stumping, RunOut };

/// Clears the screen for a replay, names it, and gives the screen back afterwards. The field plays the replay itself.
class Replays {
public:
    Replays(Crew& crew, const SkipWidgets& widgets);

    void begin(ReplayKind kind);
    /// The third umpire has seen enough, and the big screen takes over.
    void awaitVerdict();
    /// Has the field end a replay that never began, for what its end brings about.
    void ReplayIsNotShown();
    void ReplayCompleted();

    /// A review's replay runs to its verdict.
    bool canSkip() const;
    void SkipReplay();

    void update();
    void BlinkActionReplay();
    void showLabel(bool shown);

private:
    Crew& crew_;
    Widget& badge_;
    Label& actionTxt_;
    std::optional<ReplayKind> skipStatus_;
    double replayStartTime_ = 0;
};

}  // namespace cricket::rules
