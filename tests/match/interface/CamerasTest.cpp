/*
 * Checks when each match camera films and where it stands, by reading enabled flags, yaws and
 * positions after simulated time. The boundary camera gets a ball placed by hand, the standby
 * camera a bare rig of a pivot with two lenses, and the follow camera whole matches played
 * automatically until a condition holds. The clock's time scale and the chosen camera type are
 * shared state, so the tests that change them put them back.
 */
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "autoplay/Session.h"
#include "autoplay/match/MatchLog.h"
#include "autoplay/match/MatchOptions.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "match/interface/OnScreen.h"
#include "match/interface/cameras/BoundaryCamera.h"
#include "match/interface/cameras/StandbyCam.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"
#include "match/simulation/field/Markers.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

// The smallest angle between two yaws, from 0 to 180. Whole turns drop out, so a pivot that reads
// 8 matches an expected 368.
float yawApart(float yaw, float expected) {
    return std::abs(std::remainder(yaw - expected, 360.F));
}

TEST(BoundaryCamera, CutsInOnlyForAShotThatLandsShortAndOnlyOnceTheBallIsFarOut) {
    struct Case {
        float bouncesAt;
        float ballMetres;
        bool cutsIn;
    };
    OnScreen match{Side::Computer};
    match.toNextBall();
    const Field& field = MatchController::instance()->field();
    SceneObject& rig = *scenes().active().find("LeftBoundaryCamera");
    BoundaryCamera& boundary = *rig.get<BoundaryCamera>();
    const Camera& lens = *rig.get<Camera>();
    Camera& main = *field.cameras.main;
    SceneObject& ball = *field.ball;

    // Only the last case meets both conditions. A bounce at 75 m is too long even with the ball at
    // 60 m, and a bounce at 50 m is short enough but has to wait while the ball is at 30 m.
    for (const Case& each : {Case{75, 60, false}, Case{50, 30, false}, Case{50, 45, true}}) {
        boundary.ResetCamera();
        // A cut switches the main camera off, so it is switched on again by hand to keep the cases
        // independent.
        main.setEnabled(true);
        ball.setPosition(markers::groundCenterPoint + Vec3{20, 0, 0});
        boundary.expectBall(0, each.bouncesAt);
        // The fielder has been waiting for a while before the ball gets anywhere near him.
        for (int step = 0; step < 120; ++step) {
            boundary.setCameraPosition(markers::groundCenterPoint + Vec3{55, 0, 0});
            match.run(kStepSeconds);
        }
        EXPECT_FALSE(lens.enabled()) << each.bouncesAt << " m, still at 20 m";
        ball.setPosition(markers::groundCenterPoint + Vec3{each.ballMetres, 0, 0});
        match.run(2 * kStepSeconds);
        EXPECT_EQ(lens.enabled(), each.cutsIn) << each.bouncesAt << " m, ball at " << each.ballMetres;
        // One of the two cameras films at a time: the main one goes off just when the boundary
        // lens comes on.
        EXPECT_EQ(main.enabled(), !each.cutsIn);
    }
}

struct StandbyRig : TestEngine {
    // The members are built in the order they are declared, so the pivot exists before the cameras
    // hung from it, and all three before the StandbyCam that takes them.
    StandbyRig()
        : pivot(scene().create("Pivot")),
          lap(pivot.addChild("Lap").add<Camera>()),
          sweep(pivot.addChild("Sweep").add<Camera>()),
          standby(scene().add<StandbyCam>("StandbyCam", StandbyCam::Rig{pivot, lap, sweep})) {
        step();
    }

    SceneObject& pivot;
    Camera& lap;
    Camera& sweep;
    StandbyCam& standby;
};

TEST(StandbyCam, CirclesOnRealTimeWhileThePlayIsFrozen) {
    StandbyRig rig;
    clock().setTimeScale(0);
    rig.standby.RotateStandbyCam();
    // The time scale is 0 here, so any turn must come from real time. A lap takes 380 seconds, and
    // 19 of them turn the pivot by 18 degrees.
    rig.run(19);
    EXPECT_TRUE(rig.lap.enabled());
    EXPECT_LT(yawApart(rig.pivot.yaw(), 360 * 19 / 380.F), 1);
    rig.standby.PauseTween();
    EXPECT_FALSE(rig.lap.enabled());
    clock().setTimeScale(1);
}

TEST(StandbyCam, TheSecondModeSweepsPastTheFullCircleAndBack) {
    StandbyRig rig;
    clock().setTimeScale(0);
    rig.standby.RotateStandbyCamArcadeMode();
    EXPECT_TRUE(rig.sweep.enabled());
    EXPECT_FALSE(rig.lap.enabled());
    // The sweep takes 60 seconds to reach 368 degrees, 8 past the full circle, and another 60 to
    // come back to -8. The extra tenth makes sure that the far end has been reached.
    rig.run(60.1);
    EXPECT_LT(yawApart(rig.pivot.yaw(), 368), 1);
    rig.run(60);
    EXPECT_LT(yawApart(rig.pivot.yaw(), -8), 1);
    clock().setTimeScale(1);
}

TEST(StandbyCam, TheSecondModeTakesHalfTheTimeWhenNearlyRoundAlready) {
    StandbyRig rig;
    // Only 10 degrees are left to 368 from here, and the sweep then takes 30 seconds instead of
    // 60.
    rig.pivot.setYaw(358);
    rig.standby.RotateStandbyCamArcadeMode();
    rig.run(30.1);
    EXPECT_LT(yawApart(rig.pivot.yaw(), 368), 1);
}

/// Plays whole balls of a match with the automatic player until `seen` holds after a stroke, or gives up. `seen` is
/// told how many seconds ago the bat met the ball.
bool watchStrokes(int cameraType, const std::function<bool(float)>& seen) {
    // The give-up point is 72,000 steps, unless the match is completed first.
    constexpr int kMostSteps = 60 * 60 * 20;
    autoplay::MatchOptions options{.overs = 3};
    GameController::setup.cameraType = cameraType;
    autoplay::Session session{options.seed};
    autoplay::MatchLog log{session, [](const auto&) {}};
    autoplay::MatchPlayer player{options.player, options.seed};
    setUpMatch(options);
    // Written again after setUpMatch, so the type asked for is in force when the stadium is
    // entered, whatever the setup has left there.
    GameController::setup.cameraType = cameraType;
    enterStadium(session);
    std::optional<float> struckAt;
    for (int step = 0; step < kMostSteps && !GameController::match.gameCompleted; ++step) {
        player.update();
        session.step();
        log.update();
        const MatchController* field = MatchController::instance();
        // There may be no controller at this point, and before contact there is no stroke to time.
        // Clearing the moment makes the next stroke start again from zero.
        if (!field || field->action() != DeliveryPhase::AfterContact) {
            struckAt.reset();
            continue;
        }
        // Set on the first step after contact and then kept, so `seen` is told a time that grows
        // from 0 through the stroke.
        if (!struckAt) struckAt = clock().now();
        if (seen(clock().since(*struckAt))) return true;
    }
    return false;
}

TEST(FollowCamera, InCameraTypeZeroTheCameraSwingsOutAfterTheBall) {
    // Either camera rises from behind the bowler for a moment after the shot, level with the ball, and a hard square
    // hit takes it 30 m across with the ball. Only after that does type 0 keep filming and swing round the ground,
    // off the bowler's end, while the broadcast cameras hand the picture to the side camera.
    constexpr float kRiseSeconds = 0.8F;
    const auto swungOut = [](float sinceStruck) {
        // Needs no null check, as watchStrokes calls this only while there is a controller.
        const Field& field = MatchController::instance()->field();
        const Camera& main = *field.cameras.main;
        const Vec3 place = main.object().position();
        return sinceStruck > kRiseSeconds && main.enabled() && place.z > -markers::kCreaseZ &&
               groundDistance(place, markers::groundCenterPoint) > 30;
    };
    const auto secondCamera = [](float) {
        // Finding the camera by its name is enough; whether it is enabled is not asked.
        return std::ranges::any_of(scenes().findAll<Camera>(), [](const Camera* camera) {
            return camera->object().name() == "SecondFollowCamera";
        });
    };
    EXPECT_TRUE(watchStrokes(0, swungOut));
    EXPECT_TRUE(watchStrokes(0, secondCamera));
    // A false answer comes only after watching to the end of the match or the step limit, so it
    // covers the strokes of a whole run.
    EXPECT_FALSE(watchStrokes(1, secondCamera)) << "the broadcast cameras never use it";
    EXPECT_FALSE(watchStrokes(1, swungOut)) << "the broadcast camera stays at its end";
    GameController::setup.cameraType = 1;
}

}  // namespace
}  // namespace cricket
