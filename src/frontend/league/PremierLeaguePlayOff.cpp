#include "frontend/league/PremierLeaguePlayOff.h"

#include <utility>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/league/SavedFixture.h"
#include "frontend/setup/PlayingXI.h"
#include "frontend/shell/MainPage.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/tournament/League.h"

namespace cricket {

PremierLeaguePlayOff::PremierLeaguePlayOff(Widgets widgets, TextureRef TBD)
    : widgets_(std::move(widgets)), unknownTeam_(std::move(TBD)) {
    HideMe();
    widgets_.playButton.onClick = [this] { ContinueSelected(); };
    widgets_.backButton.onClick = [this] { BackSelected(); };
}

void PremierLeaguePlayOff::ShowMe() {
    NavigationBack::enterPage("xkvfixtures", [this] { BackSelected(); });
    MainPage::instance()->Hideme();
    League league;
    league.checkForLeagueMatchCompletion();
    // `value` throws if the play-offs haven't been started.
    const PlayOffs& playOffs = league.playOffs().value();
    DrawFixtures(playOffs.bracket());
    widgets_.footer.setText(fmt::format("{}: VS {}", PlayOffs::nameOf(playOffs.nextMatch()),
                                        toUpper(GameController::opponentTeam().teamName)));
    widgets_.holder.show();
}

void PremierLeaguePlayOff::HideMe() {
    widgets_.holder.hide();
}

void PremierLeaguePlayOff::DrawFixtures(const Bracket& bracket) const {
    // The stage number is counted alongside the rounds, so the order of `rounds` must be that of
    // the bracket's stages.
    for (int stage = Bracket::kFirstStage; const std::vector<Slot>& slots : widgets_.rounds) {
        const std::vector<int>& teams = bracket.round(stage).teams;
        for (std::size_t place = 0; place < slots.size(); ++place) {
            const auto& [badge, selectedFlag] = slots[place];
            // A round lists only the teams that have reached it. With one team known for two
            // slots, the first shows its badge and the second "TBD". The check also guards the
            // `teams[place]` reads below.
            const bool known = place < teams.size();
            selectedFlag.setVisible(known && stage == bracket.stage && teams[place] == bracket.myTeam);
            if (known) {
                badge.showAbbreviation(GameController::team(teams[place]));
            } else {
                badge.flag.texture = unknownTeam_;
                badge.name.setText("TBD");
            }
        }
        ++stage;
    }
}

void PremierLeaguePlayOff::ContinueSelected() {
    if (!fixtureIsSaved()) {
        HideMe();
        PlayingXI::instance()->ShowMe();
    } else if (resumeSavedFixture()) {
        HideMe();
    }
}

void PremierLeaguePlayOff::BackSelected() {
    HideMe();
    MainPage::instance()->ShowMe();
}

}  // namespace cricket
