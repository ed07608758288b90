#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace cricket {

/// What a flight asks of the intro as it goes.
enum class IntroCue { ZoomToStriker, ShowStrikerRecord, ShowNonStrikerRecord, HideBatsmanRecord, IntroCompleted };

/// A filmed sequence: shots that cut from one to the next.
struct CameraFlight {
    struct View {
        Vec3 position;
        Vec3 target;
        float fieldOfView;
    };

    /// One steady move of the camera.
    struct Shot {
        float seconds;
        View from;
        View to;
    };

    struct Event {
        float seconds;
        IntroCue cue;
    };

    std::vector<Shot> shots;
    std::vector<Event> events;
};

}  // namespace cricket
