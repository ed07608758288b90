#pragma once

#include "content/motion/Posture.h"
#include "content/motion/Words.h"

namespace cricket::motion {

/// Reads one part of a pose ("hips", "lfoot", "bat", ...) and its numbers into `sketch`. False, with nothing taken,
/// when the next word names no part.
bool readPosePart(Words& words, Sketch& sketch);

}  // namespace cricket::motion
