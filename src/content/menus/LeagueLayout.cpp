/*
 * Builds the league page: a band of buttons on top, a row of fixture cards that scrolls sideways,
 * and the footer. A card is made for each league match with the parts for all its states in place,
 * and the whole set goes to PremierLeague, which is handed the parts to switch between. The labels
 * of the page's wallet go back to the caller, which can pass them to addMainPage to be kept up to
 * date.
 */
#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "frontend/league/PremierLeague.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

constexpr Vec2 kCardSize{300, 356};
constexpr float kCardPitch = kCardSize.x + 20;
constexpr float kFootHeight = 132;

// `x` counts from the card's middle. At -82 and 82 the pictures, 104 wide, leave 60 between them
// for the "VS".
TeamBadge addSide(Widget& card, float x) {
    return {kit::picture(card, centred({x, -116}, Vec2{104}, anchor::kTop), ""),
            kit::label(card, centred({x, -192}, {110, 40}, anchor::kTop), "", display(38))};
}

Widget& addFoot(Widget& card) {
    return kit::group(card, alongBottom(kFootHeight, 0, 16));
}

// The three feet, for a match played, one to play now and one yet to come, lie in the same place,
// so a card should show one at a time. Card 0 starts at kMargin and card 3 at kMargin + 960.
PremierLeagueMatchInfo addFixtureCard(Widget& list, int index) {
    Panel& card = kit::panel(list, pinned(anchor::kLeft, {kMargin + kCardPitch * index, 0}, kCardSize));
    // Holds the gold outline as well as the foot with the play button, so showing or hiding this
    // one panel switches both. It is added before the names and pictures because it spans the
    // whole card.
    Panel& current = kit::panel(card, {}, outlined(kGold, tinted(kNavyLight.shaded(1.25F))));
    kit::label(card, centred({0, -116}, {48, 40}, anchor::kTop), "VS", display(32, kTextMuted));

    Widget& played = addFoot(card);
    // The result and the "MATCH TIED" label share this panel and overlap, so they are alternatives
    // too.
    Panel& verdict = kit::panel(played, stretched(0, kGap, 0, 16), kWell);
    Panel& wonMark = kit::panel(verdict, {}, outlined(kGood, flat(kGood.withAlpha(0.22F), 10)));

    Widget& invitation = addFoot(current);
    // The button has the same name on each card, so a lookup by name does not tell the fixtures
    // apart.
    kit::FaceButton& play = kit::button(invitation, alongBottom(kButtonHeight, 18, 8), {.name = "fixturePlay"});
    // The fee has a group of its own, so it can be hidden without the button. From the left it
    // holds the caption up to 92, the ticket from 100 to 144 and the amount from 150.
    Widget& fee = kit::group(invitation, pinned(anchor::kTop, {0, -4}, {200, 40}));
    kit::label(fee, alongLeft(92), "ENTRY FEE", caption(kTextSoft, Align::Right));
    kit::picture(fee, alongLeft(44, 100), art("ticket"));

    Widget& later = addFoot(card);
    kit::label(kit::panel(later, stretched(0, kGap, 0, 16), kWell), {}, "YET TO PLAY", display(32, kTextMuted));

    return {
        .card = card,
        .matchNoText = kit::label(card, alongTop(40, 14), "", display(32, kGold)),
        .myTeam = addSide(card, -82),
        .opponent = addSide(card, 82),
        .playedGameGO = played,
        .matchResult = kit::label(verdict, alongTop(48, 14), "", display(44)),
        .wonBy = kit::label(verdict, alongBottom(30, 14), "", text()),
        .wonMark = wonMark,
        .matchTieGO = kit::label(verdict, {}, "MATCH TIED", display(44)),
        .playNowGO = current,
        .playButton = play,
        .playText = play.label(),
        .amount = fee,
        .ticketAmount = named(kit::label(fee, alongRight(50), "", display(34, kText, Align::Left)), "entryFeeDue"),
        .yetToPlayGO = later,
    };
}

Button& addSideButton(Widget& parent, Placement placement, std::string name, std::string text) {
    return kit::button(parent, placement, {std::move(name), std::move(text), kit::ButtonLook::Secondary});
}

}  // namespace

WalletLabels addLeaguePage(Scene& scene) {
    const Page page = addPage(scene, "leaguePage", "");
    Panel& top = kit::panel(page.body, alongTop(92, 8));

    // The cards run from one edge of the screen to the other.
    constexpr Placement kAcross{
        .anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .position = {0, -48}, .size = {0, kCardSize.y + 44}};
    // The anchors at both edges with a width of 0 stretch the list across the screen. Its height
    // of 400 leaves 22 above and below the cards.
    auto& list = page.area.add<ScrollView>(kAcross, Axis::Horizontal);
    std::vector<PremierLeagueMatchInfo> cards;
    cards.reserve(PremierLeague::totalLeagueMatches);
    for (int index = 0; index < PremierLeague::totalLeagueMatches; ++index) {
        cards.push_back(addFixtureCard(list.content(), index));
    }
    // The last pitch includes the gap after its card, so the row ends with 20 to spare. Three
    // cards would end at kMargin + 940 in a length of kMargin + 960.
    list.setContentLength(kMargin + kCardPitch * PremierLeague::totalLeagueMatches);

    // The two footer lines are laid out alike and so are the two forward buttons, so each pair is
    // one place with two uses: league matches or play-offs. The reset button reaches 190 in from
    // the right, which leaves 14 before the points table button at 204.
    scene.add<PremierLeague>(
        "PremierLeague",
        PremierLeague::Widgets{
            .holder = page.holder,
            .pageTitleText = page.title,
            .topPanel = addTeamBand(top, pinned(anchor::kLeft, {10, 0}, {700, 72})),
            .scrollView = list,
            .matchInfo = std::move(cards),
            .BottomPanelText = addFooterLine(page, "", 900),
            .PlayoffsText = addFooterLine(page, "YOU ARE THROUGH TO THE PLAY-OFFS!", 900),
            .Playnow = addForwardButton(page, "leaguePlay", "PLAY"),
            .ContinueBtn = addForwardButton(page, "leagueContinue", "PLAY-OFFS"),
            .pointsTableButton = addSideButton(top, pinned(anchor::kRight, {-204, 0}, kDialogButtonSize),
                                               "openPointsTable", "POINTS TABLE"),
            .resetTournament =
                addSideButton(top, pinned(anchor::kRight, {-20, 0}, {170, kButtonHeight}), "leagueReset", "RESET"),
            .backButton = page.back,
        });
    return addWallet(page.area);
}

}  // namespace cricket::content::menus
