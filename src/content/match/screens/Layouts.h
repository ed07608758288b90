#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace cricket {
class Camera;
class ReviewScreens;
class Scene;
class Widget;
struct Field;
}  // namespace cricket

/// Each function lays out one of the match's screens and adds its logic to the scene.
///
/// Play runs down the middle of the picture, so the panels over it keep to the edges: the field map and the bowler's
/// meters on the left, the batsman's buttons on the right and the score along the bottom. The top centre is the
/// banner ad's.
namespace cricket::content {

/// From the sides and the top of the screen to the panels.
inline constexpr float kHudMargin = 16;
/// From the bottom of the screen to whatever stands above the score strip.
inline constexpr float kAboveStrip = 116;
/// From the top of the screen to whatever hangs under the banner ad.
inline constexpr float kBelowBanner = 72;

inline constexpr Vec2 kShotButtonSize{156, 92};
/// From the bottom right corner.
inline constexpr Vec2 kLoftButtonCentre{-kHudMargin - kShotButtonSize.x / 2,
                                        kAboveStrip + 1.5F * kShotButtonSize.y + 22};

inline std::string matchArt(std::string_view name) {
    return "art/match/" + std::string{name} + ".svg";
}

void addScoreStrip(Scene& scene, Widget& hud);
void addSixDistance(Scene& scene, Widget& hud);
void addFieldMap(Scene& scene, Widget& hud);
/// Outlines a camera's picture within the picture while it is on, with a caption on a tab.
void addInsetFrame(Scene& scene, const Camera& inset, std::string caption = "THE PITCH");
void addBowlingControls(Scene& scene, Widget& hud);
void addBattingControls(Scene& scene, Widget& hud);
void addControlHints(Scene& scene, Widget& hud);
void addTutorial(Scene& scene, Widget& hud);
void addBatsmanCaptions(Scene& scene, Widget& hud);

void addCelebrations(Scene& scene);
void addResumeCountdown(Scene& scene);
void addPauseMenu(Scene& scene);
void addQuitConfirm(Scene& scene);
void addBattingCard(Scene& scene);
void addBowlingCard(Scene& scene);
void addOverSummary(Scene& scene);
void addTargetScreen(Scene& scene);

void addIntro(Field& field);
void addStandbyCamera(Scene& scene);
void addTrajectoryView(Scene& scene, Widget& hud);

ReviewScreens& addReviewPanels(Scene& scene);

}  // namespace cricket::content
