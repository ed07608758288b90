/*
 * Switches the picture from the main camera to the review's own and later puts the review's
 * cameras and marks away; nothing here turns the main camera back on.
 */
#include "match/simulation/review/ReviewReplay.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/staging/Cuts.h"

namespace cricket::sim {

void ReviewTools::cutAway(const Play& play) const {
    cutTo(play, *play.field.cameras.main);
    play.field.cameras.main->setEnabled(false);
}

void ReviewTools::clearTheStage() const {
    // Pointers are tested because a default stage holds nulls.
    for (Camera* camera : {stage.tracking, stage.edgeSide, stage.infrared}) {
        if (camera) camera->setEnabled(false);
    }
    for (SceneObject* object : {stage.redTrail, stage.blueTrail, stage.impactMarker, stage.inLineBand, stage.hotSpot}) {
        if (object) object->setActive(false);
    }
}

}  // namespace cricket::sim
