/*
 * Lays out the league standings and the play-off bracket. The standings page makes one table row
 * per place and hands PremierLeaguePointsTable the widgets of each, so teams move between fixed
 * rows. The play-off page draws the routes first and the match cards over them, and collects the
 * team slots by round for PremierLeaguePlayOff. In both, the order of the collected vectors is
 * what links a widget to its place or match.
 */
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

// These index kColumns and the cells of a row, so both lists must keep the same order and length.
// The first two columns have no heading.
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
    // The tint was added after the cells and would cover their text, so the cells are raised above
    // it again.
    for (Label* cell : cells) cell->bringToFront();
    // The stripe marks the place and not the team, so it is set once and never moves, whatever the
    // results.
    if (place <= PlayOffs::kTeamCount) kit::panel(row, alongLeft(6), flat(kGood, 3));
    cells[kPlace]->setText(std::to_string(place));
    cells[kPoints]->setColor(kGold);
    Image& crest = kit::picture(kit::group(row, table.cellPlace(kCrest)), stretched(2), "");
    // The order has to match the fields of PremierLeaguePointsTableInfo. The cells are all labels,
    // so two swapped ones would compile and show wins under losses.
    return {mine,          {crest, *cells[kTeam]}, *cells[kPlayed], *cells[kWon], *cells[kLost],
            *cells[kTied], *cells[kNoResult],      *cells[kPoints], *cells[kRate]};
}

using Slots = std::vector<PremierLeaguePlayOff::Slot>;

constexpr Vec2 kTieSize{300, 200};
constexpr PanelStyle kTieCard{
    .fill = kNavyMid, .fillEnd = kNavy, .cornerRadius = kCorner, .borderWidth = 1.5F, .border = kLine, .shadow = 10};
// Offsets from the bracket's middle, with y upwards. Cards are 300 by 200, so the two on the left
// span y 32 to 232 and -232 to -32, which leaves a channel of 64 around y 0 for the loser's route.
constexpr Vec2 kQualifier1At{-440, 132};
constexpr Vec2 kEliminatorAt{-440, -132};
constexpr Vec2 kQualifier2At{0, -132};
constexpr Vec2 kFinalAt{440, 0};

// Appends two slots, the upper team first. Calls that share a vector add to it, so the order of
// the calls matters.
void addTie(Widget& body, Vec2 centre, PlayOffs::Match match, Slots& slots) {
    const bool isFinal = match == PlayOffs::Match::Final;
    Panel& card = kit::panel(body, centred(centre, kTieSize), isFinal ? outlined(kGold, kTieCard) : kTieCard);
    kit::label(card, alongTop(40, 8), std::string{PlayOffs::nameOf(match)}, display(32, kGold));
    // The title ends at 48 and the bands cover 52 to 116 and 124 to 188, just inside the card's
    // height of 200.
    for (const float gap : {52.F, 124.F}) {
        const Placement place = alongTop(64, gap, kGap);
        const TeamBadge team = addTeamBand(card, place);
        // Lies exactly over the team band with a clear fill, so just its outline and the "YOU"
        // badge show. It is kept in the slot apart from the team.
        Panel& marker = kit::panel(card, place, outlined(kWhite, flat(kTransparent, 10)));
        kit::badge(marker, pinned(anchor::kRight, {-kGap, 0}, {60, 28}), "YOU");
        slots.push_back({team, marker});
    }
}

/// A line of level and upright legs through `corners`, tagged with who goes along it.
void addRoute(Widget& body, std::initializer_list<Vec2> corners, Vec2 tagAt, bool forWinner) {
    constexpr float kWidth = 4;
    const Color color = forWinner ? kGood : kTextSoft;
    // Starts at the second corner and looks back one, so the list must not be empty. Each leg is
    // centred between its ends and lengthened by the line's width to close the corners: (-440,
    // 132) to (230, 132) gives a panel of 674 by 4 at (-105, 132). A slanting pair would become a
    // filled block.
    for (const Vec2* to = corners.begin() + 1; to != corners.end(); ++to) {
        const Vec2 from = to[-1];
        kit::panel(body, centred((from + *to) / 2.F, glm::abs(*to - from) + kWidth), flat(color, 2));
    }
    kit::badge(body, centred(tagAt, {84, 26}), forWinner ? "WINNER" : "LOSER", color);
}

/// From the middle of one match's card to the middle of another's; the cards hide both ends.
void addRoutes(Widget& body) {
    // The drop at x 230 runs between the second qualifier's right edge at 150 and the final's left
    // edge at 290.
    addRoute(body, {kQualifier1At, {230, kQualifier1At.y}, {230, 0}, {kFinalAt.x, 0}}, {0, kQualifier1At.y}, true);
    addRoute(body, {kQualifier1At, {kQualifier1At.x, 0}, {kQualifier2At.x, 0}, kQualifier2At}, {-225, 0}, false);
    addRoute(body, {kEliminatorAt, kQualifier2At}, {-225, kEliminatorAt.y}, true);
    addRoute(body, {kQualifier2At, {kFinalAt.x, kQualifier2At.y}, kFinalAt}, {245, kQualifier2At.y}, true);
}

}  // namespace

void addPointsTablePage(Scene& scene) {
    const Page page = addPage(scene, "pointsTable", "STANDINGS");
    Panel& card = kit::panel(page.body, centred({0, -44}, {1120, 600}));
    kit::capWidth(scene, card, 0);
    constexpr float kTitleLeft = 32;
    constexpr float kKeyWidth = 290;
    // The pivot is the top left corner, so the position is the left inset and the size takes off
    // both insets. On a card 1120 wide the title runs from 32 to 830 and stays clear of the key on
    // the right.
    const Placement titlePlace{.anchorMin = anchor::kTopLeft,
                               .anchorMax = anchor::kTopRight,
                               .pivot = anchor::kTopLeft,
                               .position = {kTitleLeft, -14},
                               .size = {-kTitleLeft - kKeyWidth, 48}};
    Label& title = kit::label(card, titlePlace, "", display(38, kText, Align::Left));
    // Same colour as the stripe in addStanding, which it explains.
    kit::panel(card, pinned(anchor::kTopRight, {-270, -26}, {6, 24}), flat(kGood, 3));
    kit::label(card, pinned(anchor::kTopRight, {-20, -26}, {240, 24}), "PLAY-OFF PLACES",
               caption(kTextSoft, Align::Left));

    kit::Table table(kit::group(card, stretched(20, 62, 20, 16)), kColumns, 49);
    table.addHeader();
    std::vector<PremierLeaguePointsTableInfo> rows;
    // rows[0] is place 1, and so on downwards.
    for (int place = 1; place <= League::kTeamCount; ++place) rows.push_back(addStanding(table, place));
    scene.add<PremierLeaguePointsTable>(
        "PremierLeaguePointsTable", PremierLeaguePointsTable::Widgets{page.holder, title, std::move(rows), page.back});
}

void addPlayOffPage(Scene& scene) {
    const Page page = addPage(scene, "playOffs", "PLAY-OFFS");
    kit::panel(page.body, {}, kGlass);
    Widget& bracket = kit::group(page.body, centred({0, 0}, kBodySize));
    scene.add<kit::ScaleToFit>("BracketFit", bracket, kBodySize.x);
    // The routes must come before the cards, since later widgets cover earlier ones and the lines
    // end in the middle of the cards.
    addRoutes(bracket);
    addShowpiece(bracket, centred(kFinalAt + Vec2{0, 174}, Vec2{136}), art("cup"));
    // One entry per round. The first holds four slots, Qualifier1's two and then the Eliminator's,
    // and the other rounds hold two each.
    std::array<Slots, 3> rounds;
    addTie(bracket, kQualifier1At, PlayOffs::Match::Qualifier1, rounds[0]);
    addTie(bracket, kEliminatorAt, PlayOffs::Match::Eliminator, rounds[0]);
    addTie(bracket, kQualifier2At, PlayOffs::Match::Qualifier2, rounds[1]);
    addTie(bracket, kFinalAt, PlayOffs::Match::Final, rounds[2]);
    scene.add<PremierLeaguePlayOff>(
        "PremierLeaguePlayOff",
        PremierLeaguePlayOff::Widgets{page.holder, std::move(rounds), addFooterLine(page, "", 900),
                                      addForwardButton(page, "playOffPlay", "PLAY"), page.back},
        loadTexture(art("unknown-team")));
}

}  // namespace cricket::content::menus
