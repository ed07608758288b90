#include "match/simulation/fielding/Movement.h"

#include <limits>

#include "engine/scene/SceneObject.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

void stepToward(Person& person, Vec3 point, float speed) {
    person.object.turnToward(point);
    person.object.setPosition(moveTowards(person.object.position(), onGround(point), speed * clock().delta()));
}

ClipState& snapInto(Person& person, std::string_view clip, float speed) {
    constexpr float kFadeSeconds = 0.08F;
    ClipState& state = person.animator.crossFade(clip, kFadeSeconds);
    state.speed = speed;
    // A clip that has stopped reads 0, so this tells one that has only just begun from one that is over.
    state.time = std::numeric_limits<float>::min();
    return state;
}

bool hasReached(const ClipState& clip, float frame) {
    return clip.frame() > frame || clip.time == 0;
}

void reachForTheBall(Person& person, const Ball& ball) {
    constexpr float kArmsLength = 0.4F;
    Flight flight = ball.flight;
    const float metres = glm::dot(person.object.position() - flight.position, along(flight.ballAngle)) - kArmsLength;
    if (metres < 0 || flight.horizontalSpeed <= 0) return;
    // How high it would bounce on the way is anyone's guess; he adjusts when it does.
    flight.advance(metres / flight.horizontalSpeed, [](Flight& landed) { landed.arc.roll(); });
    person.animator.setReach(flight.position);
}

void makeFieldersToCelebrate(const Play& play, const Person* leftOut) {
    if (play.delivery.plainFreeHit()) return;
    const bool watchingTheUmpire = play.ball.status == BallStatus::Bowled || play.ball.status == BallStatus::OnPads;
    for (const auto& fielder : play.field.fielders) {
        if (fielder.get() == leftOut) continue;
        fielder->animator.crossFade("appeal").speed = looksRandom().uniform(1.3F, 2.3F);
        if (!watchingTheUmpire) fielder->object.turnToward(play.ball.position());
    }
}

}  // namespace cricket::sim
