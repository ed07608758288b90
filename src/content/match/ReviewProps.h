#pragma once

#include "match/simulation/review/ReviewScreens.h"

namespace cricket {
class Scene;
}

namespace cricket::content {

/// The cameras, trails and marks that only a review brings out. All start hidden.
ReviewStage addReviewProps(Scene& scene);

}  // namespace cricket::content
