#pragma once

namespace cricket {
class Scene;
}

namespace cricket::content {

/// The menus' share of the match scene: the summary and the result, the settings page, the popup, the ad break, the
/// loading panel and the back key.
void addMatchEndScreens(Scene& scene);

}  // namespace cricket::content
