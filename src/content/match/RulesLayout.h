#pragma once

namespace cricket {
class GameMode;
class Scene;
}  // namespace cricket

namespace cricket::content {

/// Adds the rules with the screens that are theirs: the skip button, the replay's label, the rebowl offer and the
/// knocked-out popup.
GameMode& addMatchRules(Scene& scene);

}  // namespace cricket::content
