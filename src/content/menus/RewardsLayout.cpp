#include <fmt/core.h>

#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "engine/scene/Scene.h"
#include "frontend/rewards/DailyRewards.h"
#include "frontend/rewards/FreeRewards.h"
#include "frontend/rewards/SevenDaysRewards.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

constexpr Vec2 kClaimSize{600, 460};

/// The rectangle ad stands at the right of the screen while a reward is claimed; on a squarer screen the claim
/// moves left to keep clear of it.
class ClearOfRectangleAd : public Component {
public:
    explicit ClearOfRectangleAd(Widget& card) : card_(card) { update(); }

private:
    void update() override {
        constexpr float kAdWidth = 300;
        const float room = card_.parent()->size().x - 2 * kMargin - kAdWidth - kGap;
        card_.setX(std::min(0.F, room / 2 - kClaimSize.x / 2 - kAdWidth / 2 - kGap / 2));
    }

    Widget& card_;
};

SevenDaysRewardInfo addDayTile(Widget& row, int day) {
    constexpr const char* kPictures[] = {"coin",         "coins-small", "coins-small", "coins-medium",
                                         "coins-medium", "coins-large", "gift"};
    Widget& tile = kit::group(row, kit::acrossRow(day, SevenDaysRewards::kDays, 230, 14));
    Panel& normal = kit::panel(tile, {}, flat(kNavyLight.withAlpha(0.7F), kCorner));
    Panel& today = kit::panel(tile, stretched(-4, -12, -4, -12), outlined(kGold, tinted(kAccent)));
    kit::label(tile, alongTop(44, 8), fmt::format("DAY {}", day + 1), display(32));
    // Small enough for the narrower tiles of a 4:3 screen.
    kit::picture(tile, centred({0, 4}, day == 0 ? Vec2{72} : Vec2{104, 88}), art(kPictures[day]));
    Label& coins = kit::label(tile, alongBottom(52, 10), "", display(46, kGold));

    Panel& claimed = kit::panel(tile, {}, flat(kNight.withAlpha(0.66F), kCorner));
    kit::picture(kit::panel(claimed, centred({0, 4}, Vec2{60}), round(kGood)), stretched(13), art("tick"));
    return {tile, normal, claimed, today, coins};
}

}  // namespace

void addSevenDayCalendar(Scene& scene) {
    Widget& holder = kit::screen(scene, "sevenDays", kit::Layer::Overlay, kDialogDim);
    const kit::Dialog calendar = kit::dialog(holder, {1160, 470}, "7 DAYS OF REWARDS");
    kit::capWidth(scene, calendar.card);
    kit::label(calendar.body, alongTop(36), "Come back each day for a bigger reward.", text(22));
    Widget& row = kit::group(calendar.body, stretched(0, 44, 0, 0));
    std::vector<SevenDaysRewardInfo> tiles;
    tiles.reserve(SevenDaysRewards::kDays);
    for (int day = 0; day < SevenDaysRewards::kDays; ++day) tiles.push_back(addDayTile(row, day));

    // Narrow enough to leave the right of the screen to an ad.
    const kit::Dialog claim = kit::dialog(holder, kClaimSize, "YOUR REWARD");
    scene.add<ClearOfRectangleAd>("ClearOfRectangleAd", claim.card);
    addShowpiece(claim.body, pinned(anchor::kTop, {0, -24}, {230, 184}), art("coins-large"));
    const auto [noThanks, doubleIt] = addAnswers(
        claim, {.name = "calendarNoThanks", .text = "NO THANKS", .look = kit::ButtonLook::Secondary, .key = Key::Enter},
        {"calendarDouble", "DOUBLE IT", kit::ButtonLook::Good, art("video")});

    TextStyle amountStyle = display(80, kGold);
    amountStyle.rich = true;

    scene.add<SevenDaysRewards>(
        "SevenDaysRewards",
        SevenDaysRewards::Widgets{
            .holder = holder,
            .box1 = calendar.card,
            .box2 = claim.card,
            .ClaimButton = kit::button(calendar.buttons, kit::inRow(0, 1, kDialogButtonSize),
                                       {.name = "calendarClaim", .text = "CLAIM", .key = Key::Enter}),
            .Claim2xButton = doubleIt,
            .NoThanksButton = noThanks,
            .ClaimedAmountText = named(
                kit::label(claim.body, centred({0, 44}, {400, 88}, anchor::kBottom), "", amountStyle), "claimedAmount"),
            .packages = std::move(tiles),
        });
}

void addDailyReward(Scene& scene) {
    Widget& holder = kit::screen(scene, "daily", kit::Layer::Overlay, kDialogDim);
    const kit::Dialog dialog = kit::dialog(holder, {640, 460}, "DAILY REWARD");
    addShowpiece(dialog.body, pinned(anchor::kTop, {0, -28}, Vec2{180}), art("gift"));
    kit::label(dialog.body, alongBottom(84), fmt::format("{} COINS", DailyRewards::claimAmount), display(80, kGold));
    const auto [video, claim] = addAnswers(
        dialog,
        {"dailyVideo", fmt::format("+{} COINS", FreeRewards::kCoins.amount), kit::ButtonLook::Good, art("video")},
        {.name = "dailyClaim", .text = "CLAIM", .key = Key::Enter});
    scene.add<DailyRewards>("DailyRewards", DailyRewards::Widgets{holder, claim, video}, false);
}

}  // namespace cricket::content::menus
