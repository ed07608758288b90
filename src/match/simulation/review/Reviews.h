#pragma once

#include <optional>

#include "match/simulation/Play.h"
#include "match/simulation/review/LbwTracking.h"
#include "match/simulation/review/ReviewScreens.h"

namespace cricket::sim {

class DeadBall;
class Replays;

/// The two reviews a side may ask for, leg before and caught behind, shared: two an innings. A review holds the
/// ball back from the book while it is asked for, replays it with the television's tools, and books it once, as
/// the third umpire finds.
class Reviews {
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

    struct Tracked {
        TrackedBall ball;
        bool fixed = false;
        bool pitched = false;
        bool impacted = false;
        bool atTheStumps = false;
        ImpactCall impact;
    };

    bool mayBeReviewed() const;
    TeamInfo& reviewingTeam() const;
    void ask(ReviewKind kind, const ReviewRequest& request, const BallResult& ruled);
    void decline();
    void take();

    void fixOnTheCrease();
    void leaveTheTrail(const Vec3& at) const;
    void showRow(TrackingRow row, const TrackingLine& line) const;
    void seeThePitching(const Vec3& at);
    void seeTheImpact(const Vec3& at);
    void seeTheStumps(const Vec3& at);
    Sequence holdOnTheImpact();
    Sequence showTheStumps();
    Sequence lookDownThePitch();
    Sequence giveTheLbwDecision();

    Sequence playTheEdge(Vec3 contact, float clipAtContact);
    void placeEdgeCameras(const Vec3& contact) const;
    Sequence giveTheEdgeDecision();

    void cutAway() const;
    void clearTheStage() const;
    void book(const BallResult& result);

    Play& play_;
    DeadBall& deadBall_;
    Replays& replays_;
    ReviewScreens noScreens_;
    ReviewScreens* screens_ = &noScreens_;
    ReviewStage props_{};

    Stage stage_ = Stage::None;
    ReviewKind kind_ = ReviewKind::Lbw;
    ReviewRequest request_;
    bool givenOut_ = false;
    Tracked tracked_;
    /// Outlives the replay's own work, which is stopped whenever the field is reset.
    TaskOwner tasks_;
};

/// Whether a sweep of the bat across the ball from `from` to `to` met the moment of contact, which lies between `low`
/// and `high`. A step that jumps right over it counts, so that a slow frame can't make the picture miss it.
bool sweepsThrough(float from, float to, float low, float high);

}  // namespace cricket::sim
