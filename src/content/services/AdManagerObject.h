#pragma once

namespace cricket {
class Scene;
}

namespace cricket::content {

/// The ad manager and all that lasts with it, not yet initialised. The platform's `Sdks` must be there.
void addAdManager(Scene& scene);

}  // namespace cricket::content
