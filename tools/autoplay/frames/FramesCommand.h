#pragma once

#include "autoplay/Lines.h"

namespace cricket::autoplay {

/// Plays the first over of a quick match at 1280x720 on one quality level (0 to 5), drawing every step and waiting
/// for the driver each time, and reports how long the frames took and the most memory the process held.
/// Throws `Failure` as a match does, and PlatformError where there is no OpenGL ES 3.
void measureFrames(int quality, const LineSink& sink);

}  // namespace cricket::autoplay
