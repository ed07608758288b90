#pragma once

#include "data/GenericSingleton.h"
#include "match/interface/review/ReviewRequestPanel.h"

namespace cricket {

/// The request for a review of a catch behind the wicket: five seconds, with the game stopped on the umpire.
class ReviewSystem : public GenericSingleton<ReviewSystem> {
public:
    explicit ReviewSystem(const ReviewRequestWidgets& widgets);

    void ShowUltraEdgeReview(const ReviewRequest& request);
    void StartTimer();
    void YesBtnClicked();
    /// The no button, or the end of the count. The computer's side takes its review this way.
    void NoBtnClicked();

private:
    Sequence count();

    ReviewRequestWidgets widgets_;
    ReviewRequest request_;
    ReviewAnswer answer_;
    Task countdown_;
};

}  // namespace cricket
