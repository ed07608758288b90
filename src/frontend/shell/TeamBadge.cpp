/*
 * Fills a badge with a team's flag, its text in capitals and, if there is a plate, a darkened kit
 * colour. Both public methods go through show() and differ only in the text.
 */
#include "frontend/shell/TeamBadge.h"

#include "data/teams/JerseyHolder.h"
#include "data/teams/TeamInfo.h"
#include "data/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "match/interface/TeamFlag.h"

namespace cricket {
namespace {

/// Dark enough for white lettering on even the palest kit.
constexpr float kPlateShade = 0.62F;

void show(const TeamBadge& badge, const TeamInfo& team, std::string_view text) {
    showFlag(badge.flag, team);
    badge.name.setText(toUpper(text));
    // The kit is found by abbreviation even when the full name is shown.
    if (badge.plate) badge.plate->style.fill = rgb(JerseyHolder::kitOf(team.abbrevation).primary).shaded(kPlateShade);
}

}  // namespace

void TeamBadge::showName(const TeamInfo& team) const {
    show(*this, team, team.teamName);
}

void TeamBadge::showAbbreviation(const TeamInfo& team) const {
    show(*this, team, team.abbrevation);
}

}  // namespace cricket
