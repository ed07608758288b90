#include <fmt/core.h>

#include "Nets.h"
#include "content/motion/HumanClips.h"
#include "content/motion/Sampled.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"

namespace cricket::sim {
namespace {

/// The hand at the release event is where the game launches the ball from, to within its own width.
constexpr float kReleaseMetres = 0.1F;
/// The double takes over a stride before the clip ends, so he may be a little short of where it stops.
constexpr float kHandOverMetres = 0.35F;

bool isShown(const Person& person) {
    const MeshRenderer* body = person.object.get<MeshRenderer>();
    return body && body->active();
}

/// Where his hand is on the field at the frame on which his run-up lets go of the ball.
Vec3 handAtRelease(const Person& bowler, const Clip& runUp) {
    const auto release = std::ranges::find(runUp.events(), "ReleaseTheBall", &ClipEvent::name);
    const Sampled pose(runUp, release->seconds * kClipFramesPerSecond);
    return bowler.object.toWorld(pose.joint(human::Ball));
}

struct Watched {
    std::optional<float> releaseMissedBy;
    std::optional<float> handOverMissedBy;
};

/// Each kind of bowler, either arm and either side of the stumps, as the game stands him at his mark.
TEST(RunUps, EveryBowlerLetsGoAtTheReleasePointAndHandsOverToHisDoubleWhereHeStops) {
    for (const BowlingType type : {BowlingType::Fast, BowlingType::Medium, BowlingType::OffSpin}) {
        for (const Hand arm : {Hand::Right, Hand::Left}) {
            for (const StumpSide side : {StumpSide::Left, StumpSide::Right}) {
                const std::string which = fmt::format("type {} arm {} side {}", static_cast<int>(type),
                                                      static_cast<int>(arm), static_cast<int>(side));
                Nets nets;
                Field& field = nets.field();
                const auto clips = humanClips("bowler");
                const std::string kind = type == BowlingType::Fast     ? "fast"
                                         : type == BowlingType::Medium ? "medium"
                                                                       : "spin";
                const Clip& runUp = clipNamed(*clips, "Drovane_" + kind + "PaceBowling01");
                Watched seen;
                nets.onStep = [&] {
                    if (!seen.releaseMissedBy && nets.match().ballReleased()) {
                        seen.releaseMissedBy =
                            glm::distance(handAtRelease(*field.bowler, runUp), nets.match().ballPosition());
                    }
                    if (!seen.handOverMissedBy && isShown(*field.fielder10)) {
                        const Vec3 pelvis = field.bowler->animator.bonePosition(human::Pelvis);
                        seen.handOverMissedBy = groundDistance(pelvis, field.fielder10->object.position());
                    }
                };
                nets.bowl(
                    {.batting = Side::Computer, .bowling = Side::Computer, .type = type, .arm = arm, .side = side});

                ASSERT_TRUE(seen.releaseMissedBy && seen.handOverMissedBy) << which;
                EXPECT_LT(*seen.releaseMissedBy, kReleaseMetres) << which;
                EXPECT_LT(*seen.handOverMissedBy, kHandOverMetres) << which;
            }
        }
    }
}

}  // namespace
}  // namespace cricket::sim
