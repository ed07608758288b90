/*
 * Finds its way through the menus by reading labels and pressing buttons by name, with no record
 * of which page comes next. At every 30th frame, if the hands are free, look() goes through the
 * possible answers in order of urgency and stops at the first that works. Money steers the route:
 * the fee last seen is compared with the tickets and coins on the screen to choose between
 * playing, buying a pack and watching a video.
 */
#include "autoplay/league/MenuPlayer.h"

#include "autoplay/player/Eyes.h"
#include "data/text/Numbers.h"
#include "engine/time/Clock.h"
#include "frontend/economy/Store.h"
#include "frontend/tournament/League.h"

namespace cricket::autoplay {
namespace {

constexpr int kStepsBetweenLooks = 30;
constexpr int kShorterLeagueOvers = 10;

std::optional<int> numberOn(std::string_view labelName) {
    return parseInt(textOf(labelName));
}

// Without a coins label the optional is empty, which compares as less than any price, so the
// answer is no.
bool canAffordPack() {
    return numberOn("coins") >= Store::CoinsPrice.front();
}

}  // namespace

// teamsToSkip_ draws from random_, which works because random_ is declared before it in the class.
MenuPlayer::MenuPlayer(Hands& hands, int overs, bool chaos, std::uint64_t seed)
    : hands_(hands), random_(seed), overs_(overs), teamsToSkip_(random_.range(0, League::kTeamCount)) {
    if (!chaos) return;
    chaos_.emplace(hands_, random_, false);
    // Random presses must not leave the league or choose the other length: for 10 overs "overs1"
    // is forbidden, otherwise "overs0".
    chaos_->forbid({"quickPlay", "leagueReset", "exitGame", overs == kShorterLeagueOvers ? "overs1" : "overs0"});
}

void MenuPlayer::update() {
    if (chaos_ && !hands_.busy()) chaos_->update();
    if (!hands_.busy() && clock().frame() % kStepsBetweenLooks == 0) look();
}

void MenuPlayer::look() {
    // The label is only there on some pages, so elsewhere the last known fee is kept.
    fee_ = numberOn("entryFeeDue").value_or(fee_);
    // The one popup with a first answer that can be reached from here offers the store.
    if (pressAny({"popupButton0", "popupButton1"})) return;
    if (pressAny({"AcceptPolicy", "welcomeOk", "calendarClaim", "calendarNoThanks", "dailyClaim", "quickPack"})) return;
    if (leaveMainPage() || shop() || setUpLeague() || toss()) return;
    pressAny({"leaguePlay", "leagueContinue", "playOffPlay", "elevenContinue", "feeConfirm", "summaryNext",
              "resultPlayOn", "resultExit", "pointsTableBack", "settingsBack", "battingCardBack", "bowlingCardBack"});
}

bool MenuPlayer::pressAny(std::initializer_list<std::string_view> buttonNames) {
    // Stops at the first press that succeeds, so the order of the names is their priority and one
    // call presses at most one button.
    return std::ranges::any_of(buttonNames, [this](std::string_view name) { return hands_.press(name); });
}

bool MenuPlayer::leaveMainPage() {
    if (!shown("mainPage")) return false;
    return pressAny({"dailyReward", shortOfTickets() && !canAffordPack() ? "ticketVideo" : "league"});
}

bool MenuPlayer::shop() {
    if (!shown("store")) return false;
    // The main page's video gives more tickets than the store's.
    if (!shortOfTickets() || !canAffordPack()) return hands_.press("storeBack");
    return pressAny({"ticketPack0", "ticketsTab"});
}

bool MenuPlayer::setUpLeague() {
    if (shown("oversPage")) return pressAny({"oversNext", overs_ == kShorterLeagueOvers ? "overs0" : "overs1"});
    // Starting from 2, the looks at this page try right, right and then teamNext, and stay with
    // teamNext as the count goes below zero.
    if (shown("teamPage")) return hands_.press(teamsToSkip_-- > 0 ? "leagueTeamRight" : "teamNext");
    // Turns back only when the fee can be met neither with tickets nor by buying a pack; the main
    // page then goes for the ticket video.
    return shown("entryFeeDue") && shortOfTickets() && !canAffordPack() && hands_.press("leaguePageBack");
}

bool MenuPlayer::toss() {
    if (!shown("tossSwipeHint")) {
        return pressAny({"tossContinue", random_.chance(0.5F) ? "tossHeadsOrBat" : "tossTailsOrBowl"});
    }
    hands_.swipeUp();
    return true;
}

// An unreadable ticket label counts as short, since an empty optional is less than any number.
bool MenuPlayer::shortOfTickets() const {
    return numberOn("tickets") < fee_;
}

}  // namespace cricket::autoplay
