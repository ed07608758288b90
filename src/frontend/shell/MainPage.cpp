/*
 * Runs the landing page and leads from it to the modes, the store and the rewards. On start,
 * `DirectLink` looks for a target left in `GameController::menu`; if that opens no page, `ShowMe`
 * opens the landing page. Quick play and the league both pass through `enterMode`, which asks for
 * the internet, sets the mode and loads its teams before anything else reads the team list. A
 * repeating task keeps the daily reward's countdown fresh.
 */
#include "frontend/shell/MainPage.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "data/teams/GUIDelta.h"
#include "engine/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/economy/Store.h"
#include "frontend/league/PremierLeague.h"
#include "frontend/league/PremierLeaguePlayOff.h"
#include "frontend/rewards/DailyRewards.h"
#include "frontend/rewards/FreeRewards.h"
#include "frontend/rewards/UnbiasedTime.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/OverSelection.h"
#include "frontend/setup/TeamChoice.h"
#include "frontend/setup/TeamSelection.h"
#include "frontend/setup/TossPage.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/PageNames.h"
#include "frontend/shell/Popups.h"
#include "frontend/shell/SettingsPanel.h"
#include "frontend/tournament/League.h"
#include "services/Links.h"
#include "services/ads/AdConstants.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

constexpr float kCountdownRefreshSeconds = 1;

/// The league's season and its cards are laid out for a fixed number of teams and fixtures.
bool leagueCanBePlayed() {
    const std::vector<TeamInfo>& teams = GameController::TeamList;
    // The number of teams must match exactly, while a team may have more fixtures than the season
    // needs but not fewer.
    return std::ssize(teams) == League::kTeamCount && std::ranges::all_of(teams, [](const TeamInfo& team) {
               return std::ssize(team.MatchList) >= PremierLeague::totalLeagueMatches;
           });
}

bool loadTeams(PlayMode mode) {
    if (mode != PlayMode::PremierLeague) return GUIDelta::GetWorldCupTeams();
    // The check reads the list that the call before it has loaded, so the order matters; after a
    // failed load it is skipped.
    return GUIDelta::GetPremierLeagueTeams() && leagueCanBePlayed();
}

/// False, and the user is told, when the mode can't be played now.
bool enterMode(PlayMode mode) {
    if (!Popups::requireInternet()) return false;
    // These two are set before the teams load, since they stay set even if loading fails. Callers
    // have to go by the result and not by the selected mode.
    GameController::setup.matchType = MatchType::OneDay;
    GameController::setup.PlayModeSelected = mode;
    const bool loaded = loadTeams(mode);
    if (!loaded)
        Popups::instance()->showNotice("NO TEAMS", "The team files are missing or damaged. Please reinstall the game.");
    return loaded;
}

void reportDamage(Damage damage) {
    if (damage == Damage::Progress) {
        Popups::instance()->showNotice(
            "LEAGUE RESET",
            "Your saved league could not be read, so a new one begins. Your coins and tickets are safe.");
    } else if (damage == Damage::Table) {
        Popups::instance()->showNotice(
            "TABLE REBUILT", "The points table could not be read and has been rebuilt. Your own results are kept.");
    }
}

std::string countdownText(std::int64_t secondsLeft) {
    constexpr std::int64_t kSixty = 60;
    // Rounds up to whole minutes, so the countdown doesn't show zero while there is still time to
    // wait: 1 second gives IN 0H 01M, and 3601 seconds give 61 minutes, IN 1H 01M.
    const std::int64_t minutes = (secondsLeft + kSixty - 1) / kSixty;
    return fmt::format("IN {}H {:02}M", minutes / kSixty, minutes % kSixty);
}

}  // namespace

MainPage::MainPage(Widgets widgets) : widgets_(std::move(widgets)) {
    Hideme();
    widgets_.quickPlayButton.onClick = [this] { QuickPlay(); };
    widgets_.leagueButton.onClick = [this] { OpenPremierLeague(); };
    widgets_.storeButton.onClick = [this] { OpenStore(); };
    widgets_.settingsButton.onClick = [] { SettingsPanel::instance()->showMe(); };
    widgets_.ticketVideoButton.onClick = [] { FreeRewards::forVideo({Currency::Tickets, kTicketsForVideo}); };
    widgets_.coinVideoButton.onClick = [] { FreeRewards::forVideo({Currency::Coins, kCoinsForVideo}); };
    widgets_.dailyRewardButton.onClick = [] { DailyRewards::instance()->ShowMe(); };
    widgets_.rateButton.onClick = [] {
        if (Popups::requireInternet()) links::open(links::kGamePage);
    };
    widgets_.moreGamesButton.onClick = [] { links::open(links::kMoreGames); };
    widgets_.exitButton.onClick = [] { Popups::instance()->open("exitPopup"); };
}

void MainPage::onStart() {
    repeat(kCountdownRefreshSeconds, kCountdownRefreshSeconds, [this] { showDailyRewardState(); });
    if (!DirectLink()) ShowMe();
}

void MainPage::ShowMe() {
    TarvikAdManager::Instance()->ShowBanner();
    NavigationBack::enterPage(page::kLanding, {});
    // A later start of the menu finds the landing page as its target unless something else is set
    // in the meantime.
    GameController::menu.screenToDisplay = screen::kLandingPage;
    TeamSelection::instance()->HideMe();
    Store::instance()->HideMe();
    widgets_.Holder.show();
    // The day's rewards are started first because `ResetDetails` reads the wait for them at once.
    UnbiasedTime::instance()->StartDayRewards();
    ResetDetails();
}

void MainPage::Hideme() {
    widgets_.Holder.hide();
}

void MainPage::ResetDetails() {
    for (const WalletLabels& wallet : widgets_.wallets) wallet.refresh();
    showDailyRewardState();
}

void MainPage::showDailyRewardState() {
    // No value hides the button, 0 lets it be pressed, and more than 0 shows the countdown. An
    // empty optional is neither equal to 0 nor greater than it, so `*wait` isn't reached without a
    // value.
    const std::optional<std::int64_t> wait = UnbiasedTime::instance()->secondsToDailyReward();
    widgets_.dailyRewardButton.setVisible(wait.has_value());
    widgets_.dailyRewardButton.setInteractable(wait == 0);
    widgets_.dailyRewardText.setText(wait > 0 ? countdownText(*wait) : "DAILY REWARD");
}

void MainPage::QuickPlay() {
    if (!enterMode(PlayMode::QuickPlay)) return;
    // The save is deleted after `enterMode` has succeeded, so a quick game that can't start leaves
    // it alone.
    AutoSave::DeleteFile();
    OverSelection::instance()->ShowMe();
}

void MainPage::OpenPremierLeague() {
    constexpr PlayMode kMode = PlayMode::PremierLeague;
    if (!enterMode(kMode)) return;
    // Works by the current mode, so it has to follow `enterMode`. The same goes for `League`
    // below, which needs the league's teams loaded.
    restoreTeams();
    const League league;
    // When the progress is lost, the saved match and the team flag must go too. Either of them
    // would count below as a league already begun and lead past the choice of overs.
    if (league.damage() == Damage::Progress) {
        AutoSave::setAsideDamagedSave();
        setFlag(keysOf(kMode).teamChosen, false);
    }

    if (league.playOffs()) {
        PremierLeaguePlayOff::instance()->ShowMe();
    } else if (League::inProgress() || !AutoSave::ReadFile().empty() ||
               preferences().getInt(keysOf(kMode).teamChosen) != 0) {
        PremierLeague::instance()->ShowMe();
    } else {
        OverSelection::instance()->ShowMe();
    }
    reportDamage(league.damage());
}

void MainPage::OpenStore() {
    if (!Popups::requireInternet()) return;
    Store::instance()->ShowMe([this] { ShowMe(); });
    Hideme();
}

void MainPage::GameExit() {
    // This just raises a request; nothing is shut down here.
    device().quitRequested = true;
}

void MainPage::showShortage(Currency currency) {
    // Remembered for `GoToStorePage`, which opens the tab of the currency that ran short.
    insuffStatus_ = currency;
    if (currency == Currency::Tickets) {
        Popups::instance()->open("insuffPopup", "INSUFFICIENT TICKETS", "You need more Tickets!");
    } else {
        Popups::instance()->open("insuffPopup", "INSUFFICIENT COINS", "You need more Coins!");
    }
}

void MainPage::GoToStorePage() {
    Store& store = *Store::instance();
    // A store that is already open just changes its tab; otherwise the league page opens it first.
    if (!store.isOpen()) PremierLeague::instance()->openStore();
    store.openTab(insuffStatus_);
}

bool MainPage::DirectLink() {
    NavigationBack::instance()->disableDeviceBack = false;
    // Takes the target and puts the landing page in its place in one step, so the same target
    // isn't followed again at the next start.
    const std::string target = std::exchange(GameController::menu.screenToDisplay, std::string{screen::kLandingPage});
    const bool online = AdConstants::InternetAvailable();
    // The wallets and the reward button are refreshed here as well, because a direct link may pass
    // `ShowMe` by.
    ResetDetails();

    if (target == screen::kSuperChaseLevels) GameController::setup.PlayModeSelected = PlayMode::SuperChase;
    if (target == screen::kSuperOverLevels) GameController::setup.PlayModeSelected = PlayMode::SuperOver;
    if (target == screen::kQuickPlay && online) {
        QuickPlay();
    } else if ((target == screen::kLeague || target == screen::kPlayOffs) && online) {
        OpenPremierLeague();
    } else if (target == screen::kToss) {
        // The toss runs on timed steps, and a time scale left at another value, such as 0, would
        // stretch them or hold them up.
        clock().setTimeScale(1);
        TossPage::instance()->showMe();
    } else {
        // Tells `onStart` to open the landing page. Quick play and the league also end here
        // without the internet, whereas the toss doesn't need it.
        return false;
    }
    return true;
}

}  // namespace cricket
