/*
 * Puts the lighting on one new object, then hands that object to six builders in turn, each for
 * its own part of the ground.
 */
#include "content/ground/Stadium.h"

#include "content/ground/Scenery.h"
#include "engine/graphics/Lighting.h"
#include "engine/scene/Scene.h"

namespace cricket {

void addStadium(Scene& scene) {
    SceneObject& stadium = scene.create("Stadium");
    stadium.add<Lighting>();
    ground::addTurf(stadium);
    ground::addBoundary(stadium);
    ground::addStands(stadium);
    ground::addPavilion(stadium);
    ground::addFloodlights(stadium);
    ground::addSky(stadium);
}

}  // namespace cricket
