#include "content/players/mesh/FigureMesh.h"

#include "content/players/mesh/Parts.h"

namespace cricket::content {

Mesh figureMesh(const Outfit& outfit, Detail detail) {
    Lofter lofter(detail);
    addTorso(lofter);
    addHead(lofter, outfit.headwear);
    addHeadwear(lofter, outfit.headwear);
    if (outfit.gear == Gear::Batting) addBat(lofter);

    for (const bool left : {false, true}) {
        lofter.setMirrored(left);
        addArm(lofter);
        addHand(lofter, outfit.gear);
        addLeg(lofter);
        addPad(lofter, outfit.gear);
    }
    return lofter.take();
}

Mesh ballInHandMesh() {
    constexpr float kRadiusMetres = 0.042F;
    MeshBuilder builder;
    builder.ellipsoid(Vec3{0}, Vec3{kRadiusMetres}, 10, 6);
    return builder.take();
}

}  // namespace cricket::content
