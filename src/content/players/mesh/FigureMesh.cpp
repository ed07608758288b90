/*
 * Assembles a figure by passing one Lofter through the parts in turn. Mirroring and scale are
 * states of the lofter that last until changed, so the order of calls matters.
 */
#include "content/players/mesh/FigureMesh.h"

#include "content/players/mesh/Parts.h"

namespace cricket::content {

Mesh figureMesh(const Outfit& outfit, Detail detail) {
    Lofter lofter(detail);
    addTorso(lofter);
    if (outfit.gear == Gear::Batting) addBat(lofter);

    for (const bool left : {false, true}) {
        lofter.setMirrored(left);
        addArm(lofter);
        addHand(lofter, outfit.gear);
        addLeg(lofter);
        addPad(lofter, outfit.gear);
    }

    // A head a little larger than life reads better from the stands.
    constexpr float kHeadScale = 1.07F;
    constexpr Vec3 kCrown{0, 1.82F, 0};
    lofter.setMirrored(false);
    // Comes after the body, which must keep its size. Scaling about the crown leaves 1.82 in place
    // and moves the chin from 1.585 to about 1.569.
    lofter.setScale(kHeadScale, kCrown);
    addHead(lofter, outfit.headwear);
    addHeadwear(lofter, outfit.headwear);
    return lofter.take();
}

}  // namespace cricket::content
