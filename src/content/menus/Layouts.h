#pragma once

#include <vector>

#include "frontend/economy/WalletLabels.h"

namespace cricket {
class Image;
class Scene;
class Widget;
}  // namespace cricket

/// Each lays out a screen and adds the component that runs it.
namespace cricket::content::menus {

/// The back key, the popup, the settings page, the ad break and the loading panel: in the menus and the match alike.
void addShell(Scene& scene);
/// A whole-screen picture with the logo on it. Returns its progress bar.
Image& addLoadingArt(Scene& scene, Widget& holder);

/// `otherWallets` are kept up to date along with its own. Returns the page.
Widget& addMainPage(Scene& scene, std::vector<WalletLabels> otherWallets);
/// The ground behind the menus: close on a batsman while `mainPage` is shown, and from above otherwise.
void addBackdrop(Scene& scene, const Widget& mainPage);

void addOversPage(Scene& scene);
void addTeamPage(Scene& scene);
void addPlayingElevenPage(Scene& scene);
void addEntryFeePopup(Scene& scene);
void addTossPage(Scene& scene);

/// Returns the balances that it shows.
WalletLabels addLeaguePage(Scene& scene);
void addPointsTablePage(Scene& scene);
void addPlayOffPage(Scene& scene);

void addStorePage(Scene& scene);
void addQuickStore(Scene& scene);
void addSevenDayCalendar(Scene& scene);
void addDailyReward(Scene& scene);

void addMatchSummary(Scene& scene);
void addResultPopup(Scene& scene);

}  // namespace cricket::content::menus
