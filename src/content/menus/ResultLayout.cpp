#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "engine/scene/Scene.h"
#include "frontend/results/GameOverDisplay.h"
#include "frontend/results/MatchSummary.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

constexpr float kInningsHeight = 160;

/// Each takes its half of the innings, `side` -1 for the left and 1 for the right.
MatchSummary::Performer addPerformer(Widget& innings, float side, std::string_view icon) {
    const float half = side < 0 ? 0 : 0.5F;
    const Placement place{
        .anchorMin = {half, 0}, .anchorMax = {half + 0.5F, 0}, .pivot = {half * 2, 0}, .size = {-kGap / 2, 64}};
    Panel& plate = kit::panel(innings, place, kWell);
    kit::picture(plate, alongLeft(40, 22), art(icon));
    return {kit::label(plate, stretched(86, 0, 170, 0), "", bold(24, kText, Align::Left)),
            kit::label(plate, alongRight(150, kMargin), "", display(40, kGold, Align::Right))};
}

MatchSummary::Innings addInnings(Widget& card, int index) {
    Widget& innings =
        kit::group(card, alongTop(kInningsHeight - 6, kMargin + (kInningsHeight + kGap) * index, kMargin));
    const TeamBadge team = addTeamBand(innings, alongTop(82));
    team.name.placement = stretched(100, 0, 540, 0);
    team.flag.name = "crest" + std::to_string(index);
    return {
        .team = team,
        .shortName = kit::label(*team.plate, alongRight(90, 420), "", display(34, kTextSoft, Align::Right)),
        .score = kit::label(*team.plate, alongRight(380, kMargin), "", display(54, kText, Align::Right)),
        .batsman = addPerformer(innings, -1, "role-batsman"),
        .bowler = addPerformer(innings, 1, "role-bowler"),
    };
}

Button& addSummaryButton(Widget& area, int place, std::string name, std::string text) {
    // Three of them and the way on share the foot of a 4:3 screen.
    constexpr Vec2 kSize{190, kButtonHeight};
    return kit::button(area, pinned(anchor::kBottomLeft, {kMargin + 4 + (kSize.x + kGap) * place, 26}, kSize),
                       {std::move(name), std::move(text), kit::ButtonLook::Secondary});
}

}  // namespace

void addMatchSummary(Scene& scene) {
    const Page page = addPage(scene, "summary", "MATCH SUMMARY");
    // Here the way back leads out of the match.
    page.back.hide();
    page.title.parent()->setX(32);

    Panel& card = kit::panel(page.body, centred({0, 0}, {1120, 506}));
    kit::capWidth(scene, card, 0);
    Panel& verdict = kit::panel(card, alongBottom(66, 66, 32), kAccentBand);
    scene.add<MatchSummary>(
        "MatchSummary",
        MatchSummary::Widgets{
            .holder = page.holder,
            .innings = {addInnings(card, 0), addInnings(card, 1)},
            .MatchResultTxt =
                named(kit::label(verdict, stretched(kMargin, 0, kMargin, 0), "", display(48)), "resultLine"),
            .manOfTheMatch = kit::label(card, alongBottom(44, kGap, kMargin), "", bold(23, kGold)),
            .homeButton = addSummaryButton(page.area, 0, "summaryHome", "MAIN MENU"),
            .battingCardButton = addSummaryButton(page.area, 1, "summaryBatting", "BATTING CARD"),
            .bowlingCardButton = addSummaryButton(page.area, 2, "summaryBowling", "BOWLING CARD"),
            .swapButton = kit::button(page.area, pinned(anchor::kTopRight, {-kMargin, -16}, Vec2{kButtonHeight}),
                                      {.name = "summarySwap", .look = kit::ButtonLook::Glass, .icon = art("swap")}),
            .nextBtn = addForwardButton(page, "summaryNext", "NEXT"),
        });
}

void addResultPopup(Scene& scene) {
    Widget& holder = kit::screen(scene, "result", kit::Layer::Overlay, 0.45F);
    Panel& card = kit::panel(holder, centred({0, -104}, {680, 420}));
    Widget& header = kit::group(card, centred({0, 44}, Vec2{180}, anchor::kTop));
    kit::picture(header, stretched(-70), art("rays"), kGold);
    Image& picture = kit::picture(header, {}, "");
    Image& cup = kit::picture(header, {}, "");

    Panel& banner = kit::panel(card, alongTop(104, 58, 70), kAccentBand);
    Widget& glass = kit::group(banner);
    glass.clipsChildren = true;
    Panel& purse = kit::panel(card, alongBottom(76, 112, 150), kWell);
    kit::label(purse, alongLeft(130, kMargin), "COINS EARNED", caption(kTextSoft, Align::Left));
    kit::picture(purse, alongLeft(52, 170), iconOf(Currency::Coins));
    Widget& buttons = kit::group(card, alongBottom(kButtonHeight, 28));
    kit::FaceButton& replay =
        kit::button(buttons, kit::inRow(1, 2, kDialogButtonSize), {.name = "resultPlayOn", .key = Key::Enter});
    const kit::Badge doubled = kit::badge(purse, centred({0, 0}, {64, 36}, anchor::kTopRight), "x2", kGood);
    doubled.plate.name = "doubledCoins";

    scene.add<GameOverDisplay>(
        "GameOverDisplay",
        GameOverDisplay::Widgets{
            .holder = holder,
            .doubleRewards = doubled.plate,
            .TopImage = header,
            .dynamicImage = picture,
            .WinningCupImg = cup,
            .shine = kit::picture(glass, centred({0, 0}, {52, 104}), art("shine")),
            .MatchStatsSubImg = named(kit::label(banner, {}, "", display(92)), "resultBanner"),
            .PLWon = named(kit::label(banner, stretched(4), "", display(46)), "tournamentVerdict"),
            .matchWonBy = named(kit::label(card, alongTop(52, 172, kMargin), "", display(36)), "resultMargin"),
            .bonusCoins = named(kit::label(purse, stretched(232, 0, kGap, 0), "", display(56, kGold, Align::Left)),
                                "coinsEarned"),
            .replayButton = replay,
            .replayBtnText = replay.label(),
            .exitButton = kit::button(buttons, kit::inRow(0, 2, kDialogButtonSize),
                                      {"resultExit", "EXIT", kit::ButtonLook::Secondary}),
        },
        GameOverDisplay::Pictures{.won = loadTexture(art("bats")),
                                  .lost = loadTexture(art("stumps")),
                                  .tournamentEnd = loadTexture(art("rays")),
                                  .winnersCup = loadTexture(art("cup")),
                                  .runnersUpCup = loadTexture(art("cup-silver"))});
}

}  // namespace cricket::content::menus
