#pragma once

namespace cricket {
class SceneObject;
class Widget;
}  // namespace cricket

// Layouts that last as long as `owner`, whose object they are built on, rather than as long as a scene.
namespace cricket::content {

void addHouseAds(SceneObject& owner);
void addHouseDialogs(SceneObject& owner);
void addNoInternetPanel(SceneObject& owner);
/// Hidden, until an interstitial opens.
Widget& addOpeningCover(SceneObject& owner);

}  // namespace cricket::content
