/*
 * Moves a camera along timed waypoints by way of the animation system. Each Flight is a clip for a
 * skeleton of one joint, sampled into a position and a rotation, and its events mark moments on
 * the way. The Animator plays the clip, and FlightFollower then copies the joint to the camera's
 * object late in the frame.
 */
#include "content/ground/CameraFlights.h"

#include <span>

#include <glm/gtx/spline.hpp>

namespace cricket {

namespace {

struct Waypoint {
    float seconds;
    Vec3 eye;
    Vec3 subject;
    /// The picture jumps here instead of gliding.
    bool cut = false;
};

// In over the roof at the striker's end, round the square and down toward the pavilion.
constexpr Waypoint kOverTheGround[] = {
    {0, {74, 46, 74}, {-10, 6, -20}},
    {1.8F, {52, 26, 46}, {-12, 5, -22}},
    {3.6F, {24, 11, 20}, {-10, 4, -36}},
    {5, {9, 5, 2}, {-2, 5, -70}},
};

// Backing away in front of each opener as he walks out, aimed at his waist rather than his chest so that he stands
// whole above his name caption at the foot of the screen.
constexpr Waypoint kMeetingTheOpeners[] = {
    {0, {-0.6F, 0.9F, -87.2F}, {-2.9F, 0.9F, -92}},
    {3, {-3.6F, 1.3F, -83.6F}, {-2.9F, 0.85F, -88.2F}},
    {3, {3, 0.9F, -95.2F}, {4.5F, 0.9F, -100}, true},
    {6.2F, {5.6F, 1.4F, -92}, {4.5F, 0.85F, -96.6F}},
};

class Flight final : public Clip {
public:
    // A route needs at least two waypoints, in order of time, and the last one sets the clip's
    // length. The span doesn't own them, so the array must outlive the flight.
    Flight(std::string name, std::span<const Waypoint> route, std::vector<ClipEvent> events)
        : Clip({std::move(name), route.back().seconds, false, std::move(events)}), route_(route) {}

    void sample(float seconds, const std::optional<Vec3>& /*reach*/, Pose& pose) const override {
        // Searching just the inner waypoints keeps both from and to within the route, even before
        // its start or after its end. Where a cut repeats a time, as at 3 seconds, the search
        // passes both waypoints, so the new shot begins at once and the empty stretch between them
        // is never sampled.
        const auto to = std::ranges::upper_bound(route_.begin() + 1, route_.end() - 1, seconds, {}, &Waypoint::seconds);
        const auto from = to - 1;
        const bool opensShot = from == route_.begin() || from->cut;
        const bool closesShot = to + 1 == route_.end() || to[1].cut;
        const float t = progressBetween(from->seconds, to->seconds, seconds);

        const auto along = [&](Vec3 Waypoint::*part) {
            const Vec3 a = (*from).*part;
            const Vec3 b = (*to).*part;
            // A spline needs a neighbour on either side. At the edge of a shot one is made by
            // mirroring, which keeps the curve from bending toward a waypoint across a cut and
            // from reading outside the route. A shot of two waypoints, mirrored at both ends,
            // becomes a straight line.
            return glm::catmullRom(opensShot ? 2.F * a - b : from[-1].*part, a, b,
                                   closesShot ? 2.F * b - a : to[1].*part, t);
        };
        const Vec3 eye = along(&Waypoint::eye);
        // The eye and the subject glide separately, and the rotation is worked out from them
        // afterwards, so the subject stays in the middle of the picture.
        pose.front() = {eye, lookRotation(along(&Waypoint::subject) - eye)};
    }

private:
    std::span<const Waypoint> route_;
};

std::shared_ptr<const ClipLibrary> flights() {
    auto library = std::make_shared<ClipLibrary>(Skeleton{{{.name = "Camera"}}});
    // The event's 5 seconds repeats the time of the route's last waypoint, so retiming one means
    // retiming the other.
    library->add(
        std::make_unique<Flight>("Before_Match", kOverTheGround, std::vector<ClipEvent>{{5, "ZoomToStriker"}}));
    library->add(std::make_unique<Flight>("New_Innings_batsmen_Entry", kMeetingTheOpeners,
                                          std::vector<ClipEvent>{{0.3F, "ShowStrikerRecord"},
                                                                 {2.8F, "HideBatsmanRecord"},
                                                                 {3.3F, "ShowNonStrikerRecord"},
                                                                 {5.9F, "HideBatsmanRecord"},
                                                                 {6.2F, "IntroCompleted"}}));
    return library;
}

class FlightFollower : public Component {
public:
    explicit FlightFollower(Animator& flight) : flight_(flight) {}

private:
    void lateUpdate() override {
        // Leaves the object alone between flights, so that other code can place it.
        if (!flight_.isPlaying()) return;
        const Transform& eye = flight_.modelPose().front();
        object().setPosition(eye.position);
        object().setRotation(eye.rotation);
    }

    Animator& flight_;
};

}  // namespace

Animator& addCameraFlights(SceneObject& camera) {
    auto& animator = camera.add<Animator>(flights());
    camera.add<FlightFollower>(animator);
    return animator;
}

}  // namespace cricket
