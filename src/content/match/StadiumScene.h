#pragma once

namespace cricket {
class Scene;
}

namespace cricket::content {

/// The match: the field, the screens over it, the rules that run it and the screens that follow it.
void buildStadiumScene(Scene& scene);

}  // namespace cricket::content
