#pragma once

#include <optional>

#include "match/simulation/Play.h"
#include "match/simulation/review/EdgeReplay.h"
#include "match/simulation/review/ReviewReplay.h"
#include "match/simulation/review/ReviewScreens.h"
#include "match/simulation/review/TrackingReplay.h"

namespace cricket::sim {

class DeadBall;
class Replays;

/// Each side's reviews at the start of an innings, and the most it can hold.
inline constexpr int kReviewsPerInnings = 2;

/// The two reviews a side may ask for, leg before and caught behind, shared: two an innings. A review holds the
/// ball back from the book while it is asked for, replays it with the television's tools, and books it once, as
/// the third umpire finds.
class Reviews : private ReviewOutcome {
public:
    Reviews(Play& play, DeadBall& deadBall, Replays& replays) : play_(play), deadBall_(deadBall), replays_(replays) {}

    void connect(ReviewScreens& screens, const ReviewStage& stage);

    /// After the umpire's signal on an appeal for leg before. True when a side may ask; the ball then waits for the
    /// answer instead of being booked as `ruled`.
    bool offerLbwReview(const BallResult& ruled);
    /// The same, for a catch behind the wicket off an edge.
    bool offerEdgeReview(const BallResult& ruled);
    /// From the panel. Ignored unless a request is open.
    void reviewAnswered(bool taken);

    /// In every step of a review's replay.
    void watchTheBall();
    /// A request is open or a review is being played.
    bool underReview() const { return stage_ != Stage::None; }
    /// The replay of an appeal for leg before flies on through the pads, to see where it was going.
    bool ballTracking() const { return stage_ == Stage::Tracking; }

private:
    enum class Stage { None, Request, Tracking, Edge };

    bool mayBeReviewed() const;
    TeamInfo& reviewingTeam() const;
    void ask(ReviewKind kind, const ReviewRequest& request, const BallResult& ruled);
    void decline();
    void take();

    void loseReview() override;
    void refundReview() override;
    void book(const BallResult& result) override;

    Play& play_;
    DeadBall& deadBall_;
    Replays& replays_;
    ReviewScreens noScreens_;
    ReviewTools tools_{.screens = &noScreens_};
    TrackingReplay tracking_{play_, tools_, *this};
    EdgeReplay edge_{play_, tools_, *this};

    Stage stage_ = Stage::None;
    ReviewKind kind_ = ReviewKind::Lbw;
    ReviewRequest request_;
    bool givenOut_ = false;
};

}  // namespace cricket::sim
