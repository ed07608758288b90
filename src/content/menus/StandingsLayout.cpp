#include "content/kit/Table.h"
#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "engine/scene/Scene.h"
#include "frontend/league/PremierLeaguePlayOff.h"
#include "frontend/league/PremierLeaguePointsTable.h"
#include "frontend/tournament/League.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

enum { kPlace, kCrest, kTeam, kPlayed, kWon, kLost, kTied, kNoResult, kPoints, kRate };
constexpr kit::Column kColumns[] = {
    {"", 60},
    {"", 48},
    {"TEAM", 0, Align::Left, true},
    {"P", 80},
    {"W", 80},
    {"L", 80},
    {"T", 80},
    {"NR", 80},
    {"PTS", 100, Align::Centre, true},
    {"NRR", 120, Align::Right},
};

PremierLeaguePointsTableInfo addStanding(kit::Table& table, int place) {
    constexpr PanelStyle kMine{
        .fill = kAccent, .fillEnd = kAccent.withAlpha(0.35F), .gradient = Axis::Horizontal, .cornerRadius = 5};
    const auto [row, cells] = table.addRow();
    Panel& mine = kit::panel(row, {}, kMine);
    for (Label* cell : cells) cell->bringToFront();
    if (place <= PlayOffs::kTeamCount) kit::panel(row, alongLeft(6), flat(kGood, 3));
    cells[kPlace]->setText(std::to_string(place));
    cells[kPoints]->setColor(kGold);
    Image& crest = kit::picture(kit::group(row, table.cellPlace(kCrest)), stretched(2), "");
    return {mine,          {crest, *cells[kTeam]}, *cells[kPlayed], *cells[kWon], *cells[kLost],
            *cells[kTied], *cells[kNoResult],      *cells[kPoints], *cells[kRate]};
}

using Slots = std::vector<PremierLeaguePlayOff::Slot>;

constexpr Vec2 kTieSize{300, 200};
constexpr Vec2 kQualifier1At{-450, 132};
constexpr Vec2 kEliminatorAt{-450, -132};
constexpr Vec2 kQualifier2At{0, -92};
constexpr Vec2 kFinalAt{450, -20};

void addTie(Widget& body, Vec2 centre, PlayOffs::Match match, Slots& slots) {
    const bool isFinal = match == PlayOffs::Match::Final;
    Panel& card = kit::panel(body, centred(centre, kTieSize), isFinal ? outlined(kGold) : kCard);
    kit::label(card, alongTop(40, 8), std::string{PlayOffs::nameOf(match)}, display(32, kGold));
    for (const float gap : {52.F, 124.F}) {
        const Placement place = alongTop(64, gap, kGap);
        const TeamBadge team = addTeamBand(card, place);
        Panel& marker = kit::panel(card, place, outlined(kWhite, flat(kTransparent, 10)));
        kit::badge(marker, pinned(anchor::kRight, {-kGap, 0}, {60, 28}), "YOU");
        slots.push_back({team, marker});
    }
}

/// A line that leaves `from` level, turns upright at `turnX`, and arrives level at `to`.
void addRoute(Widget& body, Vec2 from, float turnX, Vec2 to, Color color, std::string who) {
    constexpr float kWidth = 4;
    const Vec2 corners[] = {from, {turnX, from.y}, {turnX, to.y}, to};
    for (std::size_t leg = 1; leg < std::size(corners); ++leg) {
        const Vec2 span = glm::abs(corners[leg] - corners[leg - 1]);
        kit::panel(body, centred((corners[leg] + corners[leg - 1]) / 2.F, span + kWidth), flat(color, 2));
    }
    kit::badge(body, centred({from.x + 46, from.y}, {76, 24}), std::move(who), color);
}

void addRoutes(Widget& body) {
    const Vec2 half{kTieSize.x / 2, 0};
    const Vec2 upper{0, 16};
    const Vec2 lower{0, -56};
    addRoute(body, kQualifier1At + half + upper, 262, kFinalAt - half + upper, kGood, "WINNER");
    addRoute(body, kQualifier1At + half + lower, -190, kQualifier2At - half + upper, kTextSoft, "LOSER");
    addRoute(body, kEliminatorAt + half + lower, -190, kQualifier2At - half + lower, kGood, "WINNER");
    addRoute(body, kQualifier2At + half + lower, 262, kFinalAt - half + lower, kGood, "WINNER");
}

}  // namespace

void addPointsTablePage(Scene& scene) {
    const Page page = addPage(scene, "pointsTable", "STANDINGS");
    Panel& card = kit::panel(page.body, centred({0, -44}, {1120, 600}));
    Label& title =
        kit::label(card, pinned(anchor::kTopLeft, {32, -14}, {700, 48}), "", display(38, kText, Align::Left));
    kit::panel(card, pinned(anchor::kTopRight, {-270, -26}, {6, 24}), flat(kGood, 3));
    kit::label(card, pinned(anchor::kTopRight, {-20, -26}, {240, 24}), "PLAY-OFF PLACES",
               caption(kTextSoft, Align::Left));

    kit::Table table(kit::group(card, stretched(20, 62, 20, 16)), kColumns, 49);
    table.addHeader();
    std::vector<PremierLeaguePointsTableInfo> rows;
    for (int place = 1; place <= League::kTeamCount; ++place) rows.push_back(addStanding(table, place));
    scene.add<PremierLeaguePointsTable>(
        "PremierLeaguePointsTable", PremierLeaguePointsTable::Widgets{page.holder, title, std::move(rows), page.back});
}

void addPlayOffPage(Scene& scene) {
    const Page page = addPage(scene, "playOffs", "PLAY-OFFS");
    addRoutes(page.body);
    addShowpiece(page.body, centred(kFinalAt + Vec2{0, 184}, Vec2{160}), art("cup"));
    std::array<Slots, 3> rounds;
    addTie(page.body, kQualifier1At, PlayOffs::Match::Qualifier1, rounds[0]);
    addTie(page.body, kEliminatorAt, PlayOffs::Match::Eliminator, rounds[0]);
    addTie(page.body, kQualifier2At, PlayOffs::Match::Qualifier2, rounds[1]);
    addTie(page.body, kFinalAt, PlayOffs::Match::Final, rounds[2]);
    scene.add<PremierLeaguePlayOff>(
        "PremierLeaguePlayOff",
        PremierLeaguePlayOff::Widgets{page.holder, std::move(rounds), addFooterLine(page, "", 900),
                                      addForwardButton(page, "playOffPlay", "PLAY"), page.back},
        loadTexture(art("unknown-team")));
}

}  // namespace cricket::content::menus
