#pragma once

#include <string_view>

/// The values of `GameController`'s `pageName` that more than one page knows.
namespace cricket::page {

inline constexpr std::string_view kLanding = "landingPage";
inline constexpr std::string_view kStore = "store";
inline constexpr std::string_view kPopup = "popup";
inline constexpr std::string_view kPowerHelp = "powerHelp";

}  // namespace cricket::page

/// The values of `screenToDisplay`: where the menus take up after a match.
namespace cricket::screen {

inline constexpr std::string_view kLandingPage = "landingPage";
inline constexpr std::string_view kQuickPlay = "quickPlay";
inline constexpr std::string_view kToss = "TossPage";
inline constexpr std::string_view kLeague = "PremierLeague";
inline constexpr std::string_view kPlayOffs = "PremierLeaguefixtures";
inline constexpr std::string_view kCupFixtures = "fixtures";
inline constexpr std::string_view kWorldCupGroups = "WCLeague";
inline constexpr std::string_view kWorldCupKnockouts = "WCfixtures";
inline constexpr std::string_view kSuperOverLevels = "SOLevels";
inline constexpr std::string_view kSuperChaseLevels = "CTLevels";

}  // namespace cricket::screen
