/*
 * Offers the match lengths of the current mode and stores the one picked. ShowMe lays the buttons
 * out through CheckForMode with Next hidden; SelectOver saves the choice and brings Next up, and
 * from there Next goes on to TeamSelection, while Back returns to the main page.
 */
#include "frontend/setup/OverSelection.h"

#include <utility>

#include "data/GameController.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/TeamSelection.h"
#include "frontend/shell/MainPage.h"
#include "frontend/shell/NavigationBack.h"
#include "services/RatePrompt.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {

// The last package's x is taken as the spacing here, before CheckForMode moves any button. It is
// read from `widgets_`, as the parameter has been moved from, so `widgets_` must stay declared
// before `packageSpacing_`.
OverSelection::OverSelection(Widgets widgets)
    : widgets_(std::move(widgets)), packageSpacing_(widgets_.OversPackages.back().toggle.button.position().x) {
    widgets_.Holder.hide();
    widgets_.backButton.onClick = [this] { Back(); };
    widgets_.NextButton.onClick = [this] { Next(); };
    for (std::size_t package = 0; package < widgets_.OversPackages.size(); ++package) {
        widgets_.OversPackages[package].toggle.button.onClick = [this, package] { SelectOver(package); };
    }
}

void OverSelection::ShowMe() {
    NavigationBack::enterPage("entryFees", [this] { Back(); });
    MainPage::instance()->Hideme();
    widgets_.NextButton.hide();
    CheckForMode();
    widgets_.Holder.setVisible(GameController::rules().limitedOvers);
    RatePrompt::showIfDue();
}

void OverSelection::CheckForMode() {
    const PlayMode mode = GameController::mode();
    const std::span<const int> offered = oversPackages(mode);
    widgets_.TitleText.setText(titleOf(mode));
    for (std::size_t place = 0; const auto& [toggle, oversText] : widgets_.OversPackages) {
        toggle.select(false);
        toggle.button.setVisible(place < offered.size());
        if (place < offered.size()) {
            oversText.setText(std::to_string(GameController::Overs.at(static_cast<std::size_t>(offered[place]))));
            // Centres the row on x = 0. With a spacing of 300, three packages stand at -300, 0 and
            // 300, and two at -150 and 150.
            toggle.button.setX(packageSpacing_ *
                               (static_cast<float>(place) - static_cast<float>(offered.size() - 1) / 2));
        }
        ++place;
    }
    // Until the user picks, the mode counts as played at its longest.
    if (!offered.empty()) preferences().setInt(keysOf(mode).overs, offered.back());
}

void OverSelection::SelectOver(std::size_t package) {
    for (std::size_t place = 0; place < widgets_.OversPackages.size(); ++place) {
        widgets_.OversPackages[place].toggle.select(place == package);
    }
    const PlayMode mode = GameController::mode();
    // The button's place is turned into an index in Overs: in the World Cup, place 0 gives 3.
    // CheckForMode hides the buttons past the end of the offer, which keeps this lookup in range.
    GameController::setup.oversSelectedIndex = oversPackages(mode)[package];
    preferences().setInt(keysOf(mode).overs, GameController::setup.oversSelectedIndex);
    widgets_.NextButton.show();
}

void OverSelection::Back() {
    TarvikAdManager::Instance()->ShowInterstitial();
    widgets_.Holder.hide();
    MainPage::instance()->ShowMe();
}

void OverSelection::Next() {
    TarvikAdManager::Instance()->ShowInterstitial();
    widgets_.Holder.hide();
    TeamSelection::instance()->ShowMe();
}

}  // namespace cricket
