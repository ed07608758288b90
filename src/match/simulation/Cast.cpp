/*
 * Brings the ground, the players and the cameras back to their starting state before a ball or its
 * replay. A live ball gets a new delivery and record, whereas a replay keeps both, so that it can
 * repeat what happened.
 */
#include "match/simulation/Cast.h"

#include "data/GameController.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/staging/People.h"

namespace cricket::sim {

namespace {

void resetTheGround(const Field& field) {
    field.stump1->play("idle");
    field.stump2->play("idle");
    field.squareLegUmpire->animator.play("Idle");
    field.showOnDigitalScreen(BoardPicture::Default);
    field.digitalScreen->setLocalScale(field.digitalScreenScale);
    EnableAllSkinRenderers(field, true);
}

}  // namespace

void Cast::reset() {
    // Tasks left over from the last ball go first, so that none of them acts on the new one.
    play.tasks.stopAllTasks();
    play.facts = {};
    if (!play.replayMode) {
        play.delivery = {.freeHit = deadBall.lineFreeHit()};
        play.record = {.spinSeed = looksRandom().next()};
        GameController::delivery.stumpingAttempted = false;
        GameController::delivery.runoutThirdUmpireAppeal = false;
        UpdatePlayersJerseyNumbers(play.field);
        play.screens->resetSpeedMeter();
        play.screens->showFreeHitBg(play.delivery.freeHit);
    }
    // In a replay this is the seed already in the record, not a new one.
    play.ball.reset(play.record.spinSeed);
    resetTheGround(play.field);

    bowlersMark.SetBowlerSide();
    pitchingSpot.HideBowlingSpot();
    bowler.reset();
    footwork.reset();
    striker.reset();
    contacts.reset();
    struckBall.reset();
    running.reset();
    umpire.reset();
    placement.ResetFielders();
    keeper.reset();
    bowlersDouble.reset();
    fieldersReturn.reset();
    gathering.reset();
    chase.reset();
    boundaryFetch.reset();
    liveCamera.InitCamera();
    play.cameras->ResetCameras();
}

}  // namespace cricket::sim
