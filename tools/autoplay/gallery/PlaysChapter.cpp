#include <deque>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "autoplay/Session.h"
#include "autoplay/gallery/Chapters.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket::autoplay {
namespace {

constexpr int kMostMatches = 200;
constexpr std::size_t kFramesKept = 48;
constexpr std::size_t kFramesShown = 6;
constexpr float kNearTheBat = 2.5F;
constexpr float kNearTheHands = 2.5F;
constexpr float kNearTheStumps = 3;
constexpr Vec3 kStrikersStumps{0, 0.4F, 10};
constexpr Vec3 kBowlersStumps{0, 0.4F, -10};
constexpr Vec3 kHandsAboveFeet{0, 1.1F, 0};
constexpr float kCloseLens = 38;
/// Over every full-screen camera of the ground, and under the inset of the batsmen running.
constexpr int kUnderTheInset = 9;

/// Where in a ball the moment of a play lies.
enum class Moment { AtTheBat, AtTheStumps, InTheHands, AtTheBrokenWicket };

/// A play that is pictured as a strip of frames around its moment, once a ball turns out to have been one.
struct Play {
    std::string name;
    Moment moment;
    std::function<bool(const Line&)> was;
    Skill skill = Skill::Average;
};

/// Where the close lens stands for one ball, and what it looks at.
struct Lens {
    Vec3 from;
    Vec3 at;
};

struct Frame {
    Bitmap picture;
    bool afterContact;
};

MatchController& field() {
    return *MatchController::instance();
}

bool ballIsNear(Vec3 point, float metres) {
    return glm::distance(field().ballPosition(), point) < metres;
}

bool ballIsLive() {
    const DeliveryPhase phase = field().action();
    return (phase == DeliveryPhase::BallInFlight || phase == DeliveryPhase::AfterContact) &&
           field().field().ball->activeSelf();
}

bool isMomentOf(Moment moment) {
    Field& people = field().field();
    const bool struck = field().contact() == Contact::Bat;
    switch (moment) {
        case Moment::AtTheBat: return ballIsNear(people.striker.batSweetSpot->position(), kNearTheBat);
        case Moment::AtTheStumps: return !struck && ballIsNear(kStrikersStumps, kNearTheStumps);
        case Moment::InTheHands:
            if (!struck) return false;
            for (const Vec3 place : placesOfFielders(people)) {
                if (ballIsNear(place + kHandsAboveFeet, kNearTheHands)) return true;
            }
            return ballIsNear(people.wicketKeeper->object.position() + kHandsAboveFeet, kNearTheHands);
        case Moment::AtTheBrokenWicket:
            return struck &&
                   (ballIsNear(kStrikersStumps, kNearTheStumps) || ballIsNear(kBowlersStumps, kNearTheStumps));
    }
    return false;
}

/// Square on to the pitch from the batsman's off side, as the third umpire would look.
Lens squareOn(Vec3 at) {
    constexpr float kAcross = 6;
    constexpr float kEyeHeight = 1.3F;
    const float offSide = field().currentBatsmanHand() == Hand::Right ? -1.F : 1.F;
    return {{at.x + offSide * kAcross, kEyeHeight, at.z - 0.5F}, at};
}

/// From the pitch's side of the fielder nearest the ball, a few metres off.
Lens facingTheFielder() {
    const Field& people = field().field();
    Vec3 nearest = people.wicketKeeper->object.position();
    for (const Vec3 place : placesOfFielders(people)) {
        if (glm::distance(place, field().ballPosition()) < glm::distance(nearest, field().ballPosition())) {
            nearest = place;
        }
    }
    constexpr float kStandOff = 6;
    const Vec3 towardThePitch = glm::normalize(Vec3{-nearest.x, 0, -nearest.z} + Vec3{0.01F, 0, 0});
    return {nearest + towardThePitch * kStandOff + Vec3{0, 1.6F, 0}, nearest + kHandsAboveFeet};
}

Lens lensFor(Moment moment) {
    const Field& people = field().field();
    switch (moment) {
        case Moment::AtTheBat: return squareOn(people.batsman->object.position() + Vec3{0, 0.8F, 0});
        case Moment::AtTheStumps: return squareOn({0, 0.5F, 9.4F});
        case Moment::InTheHands: return facingTheFielder();
        case Moment::AtTheBrokenWicket: {
            const bool bowlersEnd = field().ballPosition().z < 0;
            return squareOn({0, 0.5F, bowlersEnd ? -8.8F : 8.8F});
        }
    }
    return {};
}

/// The broadcast lens stands too far off to see the bat meet the ball, so the main camera is lent for one close
/// picture and put back exactly as it was, before the play can notice.
Bitmap closeUp(Gallery& gallery, const Lens& lens) {
    Camera& camera = *field().field().cameras.main;
    SceneObject& object = camera.object();
    const Transform was = object.local();
    const float wasLens = camera.fieldOfView;
    const int wasDepth = camera.depth;
    const bool wasEnabled = camera.enabled();

    camera.setEnabled(true);
    camera.depth = kUnderTheInset;
    camera.fieldOfView = kCloseLens;
    object.setPosition(lens.from);
    object.lookAt(lens.at);
    Bitmap picture = gallery.capture();

    object.setLocalPosition(was.position);
    object.setLocalRotation(was.rotation);
    camera.fieldOfView = wasLens;
    camera.depth = wasDepth;
    camera.setEnabled(wasEnabled);
    return picture;
}

/// A stroke or a bowled is seen in the frames on either side of the meeting; a catch or a run out in those that
/// follow the ball into the hands and onto the stumps, every so many steps.
int stepsBetweenFrames(Moment moment) {
    switch (moment) {
        case Moment::AtTheBat:
        case Moment::AtTheStumps: return 0;
        case Moment::InTheHands: return 2;
        case Moment::AtTheBrokenWicket: return 5;
    }
    return 0;
}

std::vector<const Frame*> framesOfTheMoment(const std::deque<Frame>& frames) {
    std::vector<const Frame*> chosen;
    chosen.reserve(frames.size());
    for (const Frame& frame : frames) chosen.push_back(&frame);
    if (chosen.size() <= kFramesShown) return chosen;
    const auto meeting =
        std::find_if(chosen.begin(), chosen.end(), [](const Frame* each) { return each->afterContact; });
    const auto at = static_cast<std::size_t>(meeting - chosen.begin());
    const std::size_t first = std::min(at > kFramesShown / 2 ? at - kFramesShown / 2 : 0, chosen.size() - kFramesShown);
    return {chosen.begin() + static_cast<std::ptrdiff_t>(first),
            chosen.begin() + static_cast<std::ptrdiff_t>(first + kFramesShown)};
}

/// Plays matches until the ball of this play has come and been pictured.
void picturePlay(Gallery& gallery, const Play& play) {
    MatchOptions options{.overs = 5, .player = {.skill = play.skill, .input = InputKind::Mouse}};
    for (int played = 0; played < kMostMatches; ++played, ++options.seed) {
        Session session{options.seed};
        std::deque<Frame> frames;
        std::optional<Lens> lens;
        int stepsSinceTheMoment = 0;
        bool pictured = false;
        MatchLog log{session, [&](const Line& line) {
                         if (line.value("event", "") != "ball") return;
                         const std::vector<const Frame*> chosen = framesOfTheMoment(frames);
                         if (!pictured && play.was(line) && !chosen.empty()) {
                             for (std::size_t index = 0; index < chosen.size(); ++index) {
                                 gallery.keep(chosen[index]->picture, fmt::format("play-{}-{}", play.name, index + 1));
                             }
                             pictured = true;
                         }
                         frames.clear();
                         lens.reset();
                     }};
        MatchPlayer player{options.player, options.seed};
        gallery.frame(session);
        setUpMatch(options);
        enterStadium(session);
        while (!pictured && !GameController::match.gameCompleted) {
            player.update();
            session.step();
            log.update();
            const int stride = stepsBetweenFrames(play.moment);
            if (!lens) {
                if (!ballIsLive() || !isMomentOf(play.moment)) continue;
                lens = lensFor(play.moment);
                stepsSinceTheMoment = 0;
            }
            const bool due = stride == 0 ? ballIsLive() && isMomentOf(play.moment)
                                         : stepsSinceTheMoment++ % stride == 0 && frames.size() < kFramesShown;
            if (!due) continue;
            frames.push_back({closeUp(gallery, *lens), field().contact() != Contact::None});
            if (frames.size() > kFramesKept) frames.pop_front();
        }
        if (pictured) return;
    }
    throw Failure(fmt::format("No {} came in {} matches", play.name, kMostMatches));
}

bool isWicket(const Line& ball, WicketType type) {
    return ball.value("wicketType", 0) == static_cast<int>(type);
}

}  // namespace

void picturePlays(Gallery& gallery) {
    const Play plays[] = {
        {"drive", Moment::AtTheBat,
         [](const Line& ball) {
             return ball.value("contact", "") == "bat" && ball.value("shot", "").find("Drive") != std::string::npos;
         }},
        {"six", Moment::AtTheBat, [](const Line& ball) { return ball.value("runsScored", 0) == 6; }},
        {"catch", Moment::InTheHands, [](const Line& ball) { return isWicket(ball, WicketType::Caught); }},
        {"bowled", Moment::AtTheStumps, [](const Line& ball) { return isWicket(ball, WicketType::Bowled); },
         Skill::Novice},
        {"run-out", Moment::AtTheBrokenWicket, [](const Line& ball) { return isWicket(ball, WicketType::RunOut); }},
    };
    for (const Play& play : plays) picturePlay(gallery, play);
}

}  // namespace cricket::autoplay
