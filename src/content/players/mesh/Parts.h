#pragma once

#include "content/players/Looks.h"
#include "content/players/mesh/Lofter.h"

// The pieces of a figure. Those that come in pairs are modelled on his right side.
namespace cricket::content {

void addTorso(Lofter& lofter);
void addArm(Lofter& lofter);
void addLeg(Lofter& lofter);
void addHand(Lofter& lofter, Gear gear);
/// Leaves out whatever the headwear covers.
void addHead(Lofter& lofter, Headwear headwear);

void addHeadwear(Lofter& lofter, Headwear headwear);
void addPad(Lofter& lofter, Gear gear);
void addBat(Lofter& lofter);

}  // namespace cricket::content
