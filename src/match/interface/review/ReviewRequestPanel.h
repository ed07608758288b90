#pragma once

#include "engine/time/TaskOwner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/simulation/review/ReviewScreens.h"

namespace cricket {

struct TeamInfo;

/// The parts of a request for a review: whose it is, how many are left, and the clock.
struct ReviewRequestWidgets {
    Widget& holder;
    Image& flag;
    Label& team;
    Label& reviewsLeft;
    Label& status;  ///< What the computer's side is doing, or the question put to the user.
    Label& timer;
    Image& timeFill;
    Widget& buttons;  ///< Only for the user's side.
    Button& yes;
    Label& yesText;
    Button& no;
};

/// The team whose review it is.
TeamInfo& reviewingTeam(const ReviewRequest& request);

/// Gives the answer to the field, once per request, whoever answers first.
class ReviewAnswer {
public:
    void open() { answered_ = false; }
    /// Returns false when the request was answered already.
    bool give(bool taken);

private:
    bool answered_ = true;
};

}  // namespace cricket
