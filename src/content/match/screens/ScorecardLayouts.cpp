/*
 * Lays out the batting and bowling scorecards as two pages with a common frame. addCard makes the
 * header, the space for rows and the footer; each card then adds a table, its own extra labels or
 * buttons, and passes all the widgets on to the component that runs it. Rows are made once, up
 * front, and the component receives the cells of each together with a callback from highlightOf
 * that changes the row's look.
 */
#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/kit/Table.h"
#include "content/match/screens/Instruction.h"
#include "content/match/screens/Layouts.h"
#include "data/MatchTerms.h"
#include "engine/scene/Scene.h"
#include "match/interface/cards/BattingScorecard.h"
#include "match/interface/cards/BowlingScorecard.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

constexpr Vec2 kCardSize{1120, 556};
constexpr float kHeaderHeight = 66;
/// The header keeps room between the two teams for the prompt to pick a bowler, even on a 4:3 screen.
constexpr float kTeamBandWidth = 330;
constexpr float kOpponentWidth = 250;
// The bowling card gets exactly this many rows, each with its own button, so an eighth bowler
// would have nowhere to go.
constexpr int kMostBowlers = 7;

// addBattingCard picks cells by position in this list, from cell[0] for the batsman to cell[7] for
// FOW. Adding or moving a column means changing the indices there too.
constexpr Column kBattingColumns[] = {
    {"BATSMAN", 280, Align::Left, true},
    {"", 0, Align::Left},
    {"RUNS", 84, Align::Right, true},
    {"BALLS", 84, Align::Right},
    {"SR", 84, Align::Right},
    {"4s", 70, Align::Right},
    {"6s", 70, Align::Right},
    {"FOW", 84, Align::Right},
};

// The same tie between order and index holds here, with cell[0] to cell[6] read in addBowlingCard.
constexpr Column kBowlingColumns[] = {
    {"BOWLER", 280, Align::Left, true}, {"", 0, Align::Left},       {"OVERS", 100, Align::Right},
    {"MAIDENS", 110, Align::Right},     {"RUNS", 90, Align::Right}, {"WICKETS", 110, Align::Right, true},
    {"ECON", 100, Align::Right},
};

// The frame is passed on to the card's component, while the other three are for the caller to add
// its own parts to during layout.
struct CardLayout {
    CardFrame frame;
    Widget& header;
    Widget& rows;
    Widget& footer;
};

// The name is also the start of the button names, so "battingCard" gives "battingCardContinue" and
// "battingCardBack". Continue and Back have the same place and the same Enter key, which suits
// showing one of them at a time.
CardLayout addCard(Scene& scene, const std::string& name) {
    Widget& holder = screen(scene, name, Layer::Page, 0.25F);
    // A tap beside the card is the match's, which takes it for Continue.
    holder.blocksPointer = false;
    Panel& card = panel(holder, centred({0, 14}, kCardSize));
    // The holder lets taps through, so the card has to stop those that land on it from reaching
    // the match.
    card.blocksPointer = true;
    capWidth(scene, card);

    Widget& header = group(card, alongTop(kHeaderHeight));
    Label& team = heading(header, pinned(anchor::kLeft, {60, 0}, {kTeamBandWidth, 52}), "");
    Widget& opponent = group(header, alongRight(kOpponentWidth, 14));
    label(opponent, alongLeft(24), "v", text(20, kTextMuted));

    // The card's lower edge is at 14 - 278 = -264, and the footer hangs below it. Being a child of
    // the holder and not of the card, it needs its own pointer block and its own width cap.
    Widget& footer = group(holder, centred({0, -306}, {kCardSize.x, kButtonHeight + 4}));
    footer.blocksPointer = true;
    capWidth(scene, footer);
    // Between the buttons at either end, which are always whole.
    constexpr float kBesideButtons = 252;
    // The buttons are 240 wide, so an inset of 252 leaves 12 beside each. At full width that gives
    // a panel of 1120 - 504 = 616.
    Panel& totals = panel(footer, stretched(kBesideButtons, 2, kBesideButtons, 2), kNavyBand);
    Panel& total = panel(totals, alongRight(170), kAccentBand);
    // The right inset of 176 clears the 170 of the total by 6. Within what is left, extras take
    // the first half and overs the second.
    Widget& figures = group(totals, stretched(14, 0, 176, 0));
    const Placement wayOut = pinned(anchor::kRight, {0, 0}, {240, kButtonHeight});

    return {
        {
            .scorecard = holder,
            .teamFlag = picture(header, pinned(anchor::kLeft, {6, 2}, Vec2{76}), ""),
            .teamName = team,
            .opponentBlock = opponent,
            .opponentFlag = picture(opponent, pinned(anchor::kLeft, {28, 0}, Vec2{48}), ""),
            .opponentName = label(opponent, stretched(84, 0, 0, 0), "", display(30, kTextSoft, Align::Left)),
            .score = label(total, stretched(14, 0, 14, 0), "", display(52)),
            .overs = label(figures, acrossRow(1, 2, kButtonHeight, 0), "", display(32)),
            .extras = label(figures, acrossRow(0, 2, kButtonHeight, 0), "", display(32, kTextSoft)),
            .ContinueBtn = button(footer, wayOut, {.name = name + "Continue", .text = "Continue", .key = Key::Enter}),
            .BackBtn = button(footer, wayOut, {.name = name + "Back", .text = "Back", .key = Key::Enter}),
        },
        header,
        group(card, stretched(16, kHeaderHeight, 16, 8)),
        footer};
}

RowHighlight highlightOf(const TableRow& row) {
    // The callback outlives the TableRow, so it refers to the plate and the name label themselves,
    // and it keeps a copy of the plate's style as it was when the callback was made.
    return [&plate = row.plate, &name = *row.cells.front(), plain = row.plate.style](RowState state) {
        // Going back to the plain style first keeps states from piling up: a row that goes from
        // Current to Spent loses the accent fill and is just dimmed. Other changes made to the
        // plate's style after the callback was created are lost here.
        plate.style = plain;
        plate.alpha = state == RowState::Spent ? 0.7F : 1;
        name.style.font = state == RowState::Current ? Font::TextBold : Font::Text;
        if (state != RowState::Current) return;
        plate.style.fill = kAccent.withAlpha(0.85F);
        plate.style.fillEnd = kNavyLight;
        plate.style.gradient = Axis::Horizontal;
    };
}

// The button lies over the row with a transparent fill and a thin outline, so the figures stay
// readable through it. The index gives names from "bowler0" to "bowler6".
Button& addBowlerButton(Panel& row, int index) {
    // Over the gaps between the rows too, so that a thumb has a button's full height to press.
    constexpr float kIntoGaps = 1;
    auto& pick = row.add<Button>(stretched(0, -kIntoGaps, 0, -kIntoGaps), fmt::format("bowler{}", index));
    panel(pick, {}, {.fill = kTransparent, .cornerRadius = 5, .borderWidth = 1.5F, .border = kWhite.withAlpha(0.4F)});
    return pick;
}

}  // namespace

void addBattingCard(Scene& scene) {
    const CardLayout card = addCard(scene, "battingCard");
    // The innings text takes up the same end of the header as the opponent block, 28 from the
    // right edge against 14, so the two would overlap if shown together.
    BattingScorecard::Widgets widgets{
        .frame = card.frame,
        .SelectedInningsText = label(card.header, alongRight(200, 28), "", display(30, kTextSoft, Align::Right)),
    };
    Table table{card.rows, kBattingColumns, 41};
    table.addHeader();
    for (int i = 0; i < kPlayersPerSide; ++i) {
        const TableRow row = table.addRow();
        const auto& cell = row.cells;
        cell[1]->style.size = 17;
        // The entries are in row order, one for each player of a side, and the braces follow the
        // column order.
        widgets.batsmanDetails.push_back(
            {highlightOf(row), *cell[0], *cell[1], *cell[2], *cell[3], *cell[4], *cell[5], *cell[6], *cell[7]});
    }
    scene.add<BattingScorecard>("BattingScorecard", std::move(widgets));
}

void addBowlingCard(Scene& scene) {
    constexpr Instruction kPick{"[Tap] the next bowler", "[Click] or [↑] [↓] picks the bowler"};
    const CardLayout card = addCard(scene, "bowlingCard");
    // The prompt runs from 60 + 330 + 12 = 402 to 1120 - 272 = 848 at full width, between the end
    // of the team name at 390 and the start of the opponent block at 856. Changing either of those
    // widths moves it along with them.
    BowlingScorecard::Widgets widgets{
        .frame = card.frame,
        .swapBtn = button(
            card.footer, pinned(anchor::kLeft, {0, 0}, {240, kButtonHeight}),
            {.name = "swapBowlingCard", .text = "Other team", .look = ButtonLook::Secondary, .icon = "menus/swap.svg"}),
        .choicePrompt = label(card.header, stretched(60 + kTeamBandWidth + 12, 0, kOpponentWidth + 22, 0), kPick.text(),
                              instructionStyle(19)),
    };
    Table table{card.rows, kBowlingColumns, kButtonHeight};
    table.addHeader();
    for (int i = 0; i < kMostBowlers; ++i) {
        const TableRow row = table.addRow();
        const auto& cell = row.cells;
        cell[1]->style.size = 17;
        widgets.bowlerDetail.push_back({highlightOf(row), addBowlerButton(row.plate, i), *cell[0], *cell[1], *cell[2],
                                        *cell[3], *cell[4], *cell[5], *cell[6]});
    }
    scene.add<BowlingScorecard>("BowlingScorecard", std::move(widgets));
}

}  // namespace cricket::content
