#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "engine/scene/Scene.h"
#include "frontend/setup/OverSelection.h"
#include "frontend/setup/TeamSelection.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

constexpr int kOversPackages = 3;

void addPrompt(const Page& page, std::string text) {
    kit::label(page.body, alongTop(60), std::move(text), shadowed(display(52)));
}

OverSelection::Package addOversCard(Widget& row, int index) {
    constexpr const char* kPictures[] = {"ball", "stumps", "bats"};
    // Each card's key points to it, as on a pad: left, middle, right.
    constexpr Key kKeys[] = {Key::Left, Key::Down, Key::Right};
    auto& card = row.add<Button>(kit::inRow(index, kOversPackages, {270, 390}, 30), "overs" + std::to_string(index));
    card.shortcut = kKeys[index];
    Panel& unselected = kit::panel(card, {}, tinted(kNavyLight));
    Panel& selected = kit::panel(card, stretched(-6), outlined(kGold, tinted(kAccent)));
    Panel& mark = kit::panel(selected, centred({-10, -10}, Vec2{52}, anchor::kTopRight), round(kGold));
    kit::picture(mark, stretched(11), art("tick"), kNavy);

    addShowpiece(card, pinned(anchor::kTop, {0, -36}, Vec2{124}), art(kPictures[index]), kWhite.withAlpha(0.5F));
    kit::label(card, alongBottom(44, 26), "OVERS", display(44, kGold));
    kit::keyCap(card, {0, 0}, kKeys[index], anchor::kBottom);
    return {{card, selected, unselected}, kit::label(card, alongBottom(150, 66), "", display(170))};
}

/// `across` is where its middle stands, as a share of the parent's width, so that both cards and the "VS" between
/// them hold on a squarer screen.
TeamSelection::Picker addPicker(Widget& parent, float across, const std::string& name, std::string role) {
    constexpr float kShare = 0.16F;
    constexpr float kCardHeight = 400;
    Panel& card = kit::panel(parent, {.anchorMin = {across - kShare, 0.5F},
                                      .anchorMax = {across + kShare, 0.5F},
                                      .position = {0, 34},
                                      .size = {0, kCardHeight}});
    Image& crest = addShowpiece(card, centred({0, 26}, Vec2{230}), "", kWhite.withAlpha(0.6F));
    Panel& tag = kit::panel(card, centred({0, 0}, {200, 40}, anchor::kTop), kAccentBand);
    kit::label(tag, {}, std::move(role), display(28));
    Label& teamName = kit::label(card, alongBottom(64, 22, kMargin), "", display(52));
    teamName.name = name + "Name";

    const auto addArrow = [&](Vec2 side, const char* suffix, const char* icon) -> Button& {
        return kit::button(card, centred({0, 26}, Vec2{76}, side),
                           {.name = name + suffix, .look = kit::ButtonLook::Secondary, .icon = art(icon)});
    };
    return {
        {crest, teamName, &card}, addArrow(anchor::kLeft, "Left", "left"), addArrow(anchor::kRight, "Right", "right")};
}

DifficultyModeUI addDifficulty(Widget& parent) {
    Widget& row = kit::group(parent, alongBottom(kButtonHeight, 0));
    const auto place = [](int index) { return kit::inRow(index, 3, {190, kButtonHeight}, kGap); };
    return {addChoice(row, place(0), "easy", "EASY"), addChoice(row, place(1), "medium", "MEDIUM"),
            addChoice(row, place(2), "hard", "HARD")};
}

}  // namespace

void addOversPage(Scene& scene) {
    const Page page = addPage(scene, "oversPage", "");
    addPrompt(page, "CHOOSE THE MATCH LENGTH");
    Widget& row = kit::group(page.body, stretched(0, 76, 0, 0));
    std::vector<OverSelection::Package> packages;
    packages.reserve(kOversPackages);
    for (int index = 0; index < kOversPackages; ++index) packages.push_back(addOversCard(row, index));
    scene.add<OverSelection>("OverSelection",
                             OverSelection::Widgets{page.holder, page.title, std::move(packages), page.back,
                                                    addForwardButton(page, "oversNext", "NEXT")});
}

void addTeamPage(Scene& scene) {
    const Page page = addPage(scene, "teamPage", "SELECT TEAM");
    Widget& quickPlay = kit::group(page.body);
    Widget& tournament = kit::group(page.body);
    kit::label(quickPlay, centred({0, 56}, {120, 120}), "VS", shadowed(display(110, kGold)));
    kit::label(tournament, alongBottom(56, 10), "WHO WILL YOU LEAD THIS SEASON?", shadowed(display(42)));
    scene.add<TeamSelection>("TeamSelection",
                             TeamSelection::Widgets{
                                 .Holder = page.holder,
                                 .QUICKPLAY_PANEL = quickPlay,
                                 .myTeam = addPicker(quickPlay, 0.22F, "myTeam", "YOUR TEAM"),
                                 .opponent = addPicker(quickPlay, 0.78F, "opponent", "OPPONENT"),
                                 .difficulty = addDifficulty(quickPlay),
                                 .PREMIERLEAGUE_PANEL = tournament,
                                 .tournamentTeam = addPicker(tournament, 0.5F, "leagueTeam", "YOUR TEAM"),
                                 .backButton = page.back,
                                 .nextButton = addForwardButton(page, "teamNext", "NEXT"),
                             });
}

}  // namespace cricket::content::menus
