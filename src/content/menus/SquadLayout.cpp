/*
 * Lays out the page that shows both elevens and the popup that asks for the entry fee.
 * addPlayingElevenPage builds one card per side from a team band and a table, then gives PlayingXI
 * the labels and pictures that change, together with the four role textures. addEntryFeePopup does
 * the same for EntryFeeConfirmation with its labels and two answers. Names, roles and amounts are
 * left blank at this stage.
 */
#include "content/kit/Table.h"
#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "data/MatchTerms.h"
#include "engine/scene/Scene.h"
#include "frontend/setup/EntryFeeConfirmation.h"
#include "frontend/setup/PlayingXI.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

// These index both kColumns and the cells of a row, so the order here must match the columns
// below.
enum { kPlace, kName, kRole };
constexpr kit::Column kColumns[] = {{.width = 56}, {.align = Align::Left, .strong = true}, {.width = 64}};

// Pairs an art name with its word. The same four art names are loaded as role textures for
// PlayingXI, so a changed icon has to be changed in both places to keep the legend true.
constexpr std::pair<const char*, const char*> kLegend[] = {{"role-batsman", "BATSMAN"},
                                                           {"role-all-rounder", "ALL-ROUNDER"},
                                                           {"role-bowler", "BOWLER"},
                                                           {"role-keeper", "KEEPER"}};

/// Each side takes its half of the body but for the middle, where the "VS" stands.
PlayingXI::Squad addSquad(Widget& body, float side) {
    constexpr float kMiddle = 108;
    constexpr float kOuter = 22;
    // A side of -1 anchors the card to the left half, 0 to 0.5, and a side of 1 to the right half,
    // 0.5 to 1.
    const float half = side < 0 ? 0 : 0.5F;
    const Placement place{.anchorMin = {half, 0.5F},
                          .anchorMax = {half + 0.5F, 0.5F},
                          .position = {side * (kOuter - kMiddle) / 2, 0},
                          .size = {-kMiddle / 2 - kOuter, kBodySize.y}};
    Panel& card = kit::panel(body, place);
    PlayingXI::Squad squad{card, addTeamBand(card, alongTop(64, 10, 10))};
    // The team band ends 74 below the card's top, 10 of gap and 64 of height, so the table starts
    // at 82. The table object is local: what outlasts this call is the widgets made through it.
    kit::Table table(kit::group(card, stretched(10, 82, 10, 10)), kColumns, 38.6F);
    for (int place = 1; place <= kPlayersPerSide; ++place) {
        const kit::TableRow row = table.addRow();
        // The number belongs to the row and not to the player, so it is written once here and its
        // label isn't handed on.
        row.cells[kPlace]->setText(std::to_string(place));
        // The role is a picture, so it gets a group of its own laid over the role column's place,
        // and the text cell there stays unused.
        Widget& roleCell = kit::group(row.plate, table.cellPlace(kRole));
        // Pushed in row order: players[0] is the row numbered 1.
        squad.players.push_back({*row.cells[kName], kit::picture(roleCell, stretched(2), "")});
    }
    return squad;
}

void addLegend(Widget& area) {
    Panel& strip = kit::panel(area, pinned(anchor::kBottomLeft, {kMargin, 34}, {620, 48}), kGlass);
    // Four entries of 148 with three gaps of 4 take 604 of the strip's 620. A fifth entry would
    // need a wider strip.
    for (int index = 0; const auto& [icon, word] : kLegend) {
        Widget& entry = kit::group(strip, kit::inRow(index++, std::ssize(kLegend), {148, 32}, 4));
        kit::picture(entry, alongLeft(32), art(icon));
        kit::label(entry, stretched(38, 0, 0, 0), word, caption(kTextSoft, Align::Left));
    }
}

}  // namespace

void addPlayingElevenPage(Scene& scene) {
    const Page page = addPage(scene, "elevenPage", "PLAYING XI");
    kit::label(page.body, centred({0, 0}, {84, 84}), "VS", shadowed(display(76, kGold)));
    addLegend(page.area);
    // The braces are evaluated from left to right, so the left squad is built before the right one
    // and the forward button comes last. Both squads have the same type, so swapping them would
    // still compile.
    scene.add<PlayingXI>("PlayingXI",
                         PlayingXI::Widgets{page.holder, addSquad(page.body, -1), addSquad(page.body, 1), page.back,
                                            addForwardButton(page, "elevenContinue", "CONTINUE")},
                         PlayingXI::PlayerTypeImage{.batsman = loadTexture(art("role-batsman")),
                                                    .bowler = loadTexture(art("role-bowler")),
                                                    .allRounder = loadTexture(art("role-all-rounder")),
                                                    .keeper = loadTexture(art("role-keeper"))});
}

void addEntryFeePopup(Scene& scene) {
    Widget& holder = kit::screen(scene, "entryFee", kit::Layer::Overlay, kDialogDim);
    const kit::Dialog dialog = kit::dialog(holder, {700, 380}, "");
    addShowpiece(dialog.body, pinned(anchor::kLeft, {20, 0}, Vec2{180}), art("cup"));
    Label& length = kit::label(dialog.body, stretched(236, 36, 0, 124), "", display(64, kText, Align::Left));
    // The two text areas share the dialog's height: the length stops 124 above the bottom, the fee
    // plate starts 124 below the top. Both begin right of the cup, which ends at 200.
    Panel& feePlate = kit::panel(dialog.body, stretched(232, 124, 0, 44), kWell);
    kit::picture(feePlate, alongLeft(52, kGap), art("ticket"));
    Label& fee = kit::label(feePlate, stretched(76, 0, kGap, 0), "", display(36, kGold, Align::Left));
    length.name = "feeLength";
    fee.name = "feeAmount";
    // The answers come back in the order of their specs. Enter is tied to the paying answer only.
    const auto [back, confirm] =
        addAnswers(dialog, {.name = "feeBack", .text = "BACK", .look = kit::ButtonLook::Secondary},
                   {.name = "feeConfirm", .text = "PAY AND PLAY", .key = Key::Enter});
    scene.add<EntryFeeConfirmation>("EntryFeeConfirmation",
                                    EntryFeeConfirmation::Widgets{holder, dialog.title, length, fee, back, confirm});
}

}  // namespace cricket::content::menus
