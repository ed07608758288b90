#pragma once

#include "engine/core/Handle.h"

namespace cricket {

/// Shows a full-screen ad if one is ready and the last was long enough ago.
void requestInterstitial();

/// Runs `next` after the ad loading screen has had its four seconds.
void afterAdBreak(Action next);

}  // namespace cricket
