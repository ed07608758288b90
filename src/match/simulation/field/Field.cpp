/*
 * Takes a snapshot of the fielders' positions, in the order of `field.fielders`; later movement
 * doesn't alter the returned layout.
 */
#include "match/simulation/field/Field.h"

#include "engine/scene/SceneObject.h"

namespace cricket {

FieldLayout placesOfFielders(const Field& field) {
    FieldLayout places;
    std::transform(field.fielders.begin(), field.fielders.end(), places.begin(),
                   [](const auto& fielder) { return fielder->object.position(); });
    return places;
}

}  // namespace cricket
