/*
 * Builds the toss page from two layers: flat widgets on an enlarged stage, and a 3D coin with a
 * camera of its own. addTossPage creates the stage, its texts, flags and buttons, then the coin
 * rig, and passes them to TossPage in two sets. Widgets holds what is read, written or pressed,
 * Parts holds what TossStage moves or shows, and some widgets appear in both. Several of them
 * share a spot on the stage, so they depend on being shown in turn.
 */
#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "engine/Device.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "frontend/setup/TossPage.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

constexpr Vec2 kStageSize{1920, 1080};
// 720 / 1080 is two thirds, so the stage of 1920 by 1080 is drawn as 1280 by 720.
constexpr float kStageScale = 720 / kStageSize.y;
/// What must stay in view: both crests set aside at their largest, with a little room.
constexpr float kStageWidthShown = 1560;
constexpr Vec2 kChoiceSize{420, 112};
constexpr float kChoiceY = -400;
constexpr float kInfoY = -248;

// The coin, its veil and the coin camera's mask all use this layer. A part left off it would be
// missing from the coin camera's picture.
constexpr int kCoinLayer = 20;
constexpr float kCoinRadius = 8.5F;
constexpr float kCoinThickness = 1.1F;
constexpr int kCoinSides = 48;

// The material is taken by value because its shading is overwritten: each part is unlit, whatever
// the caller asks for.
void addCoinPart(SceneObject& coin, Mesh (*build)(), Material material, float rollDegrees = 0) {
    SceneObject& part = coin.addChild("Part");
    part.setLayer(kCoinLayer);
    part.setLocalEulerAngles({0, 0, rollDegrees});
    material.shading = Shading::Unlit;
    part.add<MeshRenderer>(lazyMesh(build), std::move(material));
}

Mesh coinFace() {
    MeshBuilder face;
    // The disc sits half the thickness above the coin's middle, at 0.55. Turning the part by 180
    // degrees puts the same mesh on the underside, so one builder serves both faces.
    face.disc({0, kCoinThickness / 2, 0}, kCoinRadius, kCoinSides);
    return face.take();
}

Mesh coinRim() {
    MeshBuilder rim;
    // Uses the same radius and number of sides as the faces, so that their edges meet without
    // gaps.
    rim.tube({0, -kCoinThickness / 2, 0}, {0, kCoinThickness / 2, 0}, kCoinRadius, kCoinRadius, kCoinSides);
    return rim.take();
}

/// Calms the ground behind the coin, which the interface can't: it is drawn over every camera.
void addVeil(SceneObject& viewpoint) {
    // A child of the camera, so it stays square to the view. The coin is about 72 away and the
    // veil 150, so the veil is behind it. A view of 50 degrees spans about 140 units at that
    // distance, well within the sheet's 200 by 800.
    SceneObject& veil = viewpoint.addChild("Veil", {0, 0, 150});
    veil.setLayer(kCoinLayer);
    const auto build = [] {
        MeshBuilder sheet;
        sheet.quad({-400, 100, 0}, {400, 100, 0}, {400, -100, 0}, {-400, -100, 0});
        return sheet.take();
    };
    veil.add<MeshRenderer>(
        lazyMesh(build), Material{.color = kNight.withAlpha(0.45F), .shading = Shading::Unlit, .blend = Blend::Alpha});
}

/// Far from the ground, with a camera of its own that draws it over the menus' backdrop.
SceneObject& addCoin(SceneObject& rig) {
    SceneObject& coin = rig.addChild("Coin");
    // Tails is the upper face of the unturned coin and heads the lower one. Swapping the textures
    // would reverse what each resting pose shows.
    addCoinPart(coin, coinFace, {.texture = loadTexture(art("toss-tails"))});
    addCoinPart(coin, coinFace, {.texture = loadTexture(art("toss-heads"))}, 180);
    addCoinPart(coin, coinRim, {.color = kGoldDark.shaded(0.8F)});

    SceneObject& viewpoint = rig.addChild("Camera", TossStage::kCoinShown + Vec3{0, 6, -72});
    viewpoint.lookAt(TossStage::kCoinShown + Vec3{0, -0.5F, 0});
    auto& camera = viewpoint.add<Camera>();
    camera.fieldOfView = 50;
    camera.depth = 1;
    camera.visibleLayers = layerBit(kCoinLayer);
    // Without a background the camera keeps what was drawn before it, and the coin appears over
    // that picture.
    camera.background.reset();
    addVeil(viewpoint);
    return coin;
}

// The same card is held twice: as the piece to move, and within the badge that shows the team.
struct Flag {
    Widget& whole;
    TeamBadge team;
};

Flag addFlag(Widget& stage) {
    // Both flags start in the middle of the stage, one on top of the other, until they are moved.
    Panel& card = kit::panel(stage, centred({0, 0}, {270, 300}));
    Image& crest = kit::picture(card, stretched(30, 20, 30, 70), "");
    return {card, {crest, kit::label(card, alongBottom(50, 16, 16), "", display(38)), &card}};
}

/// The stage is drawn larger than the screen and shrunk to fit; its key caps match those of every other page.
void keepKeyCapSize(Widget& cap) {
    // The inverse of two thirds is 1.5, and 1.5 times the stage's scale is 1. If the stage shrinks
    // further on a squarer screen, the caps shrink with it.
    cap.scale = Vec2{1 / kStageScale};
}

std::array<Widget*, 3> addSwipeHint(Widget& panel) {
    std::array<Widget*, 3> arrows{};
    // The loop binds to the pointers by reference in order to fill the array. The arrows go
    // upwards at y 20, 100 and 180, and being 130 high they overlap by 50.
    for (int index = 0; Widget * &arrow : arrows) {
        arrow = &kit::picture(panel, centred({0, 20 + 80 * index++}, Vec2{130}), art("up"));
    }
    Panel& band = kit::panel(panel, centred({0, -330}, {820, 104}), kNavyBand);
    kit::label(band, {}, device().info().handheld ? "SWIPE UP TO TOSS THE COIN" : "DRAG UP TO TOSS THE COIN",
               display(72));
    keepKeyCapSize(kit::keyCap(band, {-30, 0}, Key::Up, anchor::kBottomRight));
    return arrows;
}

kit::FaceButton& addAnswer(Widget& stage, float x, const kit::ButtonSpec& spec) {
    kit::FaceButton& button = kit::button(stage, centred({x, kChoiceY}, kChoiceSize), spec);
    button.label().style.size = 62;
    // Relies on the key cap being the last child of a button that has a key. Without a key the
    // last child is something else and must keep its scale.
    if (spec.key) keepKeyCapSize(*button.children().back());
    return button;
}

}  // namespace

void addTossPage(Scene& scene) {
    Widget& holder = kit::screen(scene, "tossPage", kit::Layer::Page);
    addEdgeShade(holder);
    // Hangs on the safe area and not on the stage, so it isn't shrunk along with it.
    kit::heading(kit::safeArea(scene, holder), pinned(anchor::kTopLeft, {32, -21}, {220, 54}), "THE TOSS");
    Widget& stage = kit::group(holder, centred({0, 0}, kStageSize));
    // A little smaller still on a squarer screen, so that the crests set aside beside the coin stay whole.
    scene.add<kit::ScaleToFit>("StageFit", stage, kStageWidthShown, 0, kStageScale);

    Widget& swipeHint = kit::group(stage);
    swipeHint.name = "tossSwipeHint";
    Panel& callHint = kit::panel(stage, centred({0, kInfoY}, {560, 96}), kNavyBand);
    kit::label(callHint, {}, "MAKE YOUR CALL", display(68, kGold));
    Label& title = kit::label(stage, centred({0, 290}, {900, 150}), "", shadowed(display(150)));
    Panel& outcome = kit::panel(stage, centred({0, -150}, {250, 70}), band(kGold, kGoldDark));
    // Made before the flags so that they lie over it. The band starts at x -560 and a flag resting
    // at -620 reaches to -485, so the text inset of 90 begins it at -470, just clear of the flag.
    Panel& info = kit::panel(stage, centred({60, kInfoY}, {1240, 100}), kNavyBand);
    const Flag mine = addFlag(stage);
    const Flag theirs = addFlag(stage);
    // These two serve both the call and the choice to bat or bowl, so they get no text here and
    // their labels are passed on.
    kit::FaceButton& heads = addAnswer(stage, -250, {.name = "tossHeadsOrBat", .key = Key::Left});
    kit::FaceButton& tails = addAnswer(stage, 250, {.name = "tossTailsOrBowl", .key = Key::Right});
    // Created in the scene and not under the holder, so it is handed over separately to be shown
    // and hidden.
    SceneObject& coinRig = scene.create("TossCoin");

    // C++ leaves open which of the two sets is built first. That does no harm here, because the
    // widgets they create go to different parents. The continue and toss again buttons take the
    // same places as tails and heads.
    scene.add<TossPage>(
        "TossPage",
        TossPage::Widgets{
            .Holder = holder,
            .myTeam = mine.team,
            .opponent = theirs.team,
            .SwipeUpPanel = swipeHint,
            .MakeYourCallPanel = callHint,
            .Tittle = title,
            .tossOutcome = kit::label(outcome, {}, "", display(58, kNavy)),
            .displayText = kit::label(info, stretched(90, 0, 30, 0), "", display(58)),
            .BatButton = {heads, heads.label()},
            .BowlButton = {tails, tails.label()},
            .continueButton = addAnswer(stage, 250, {.name = "tossContinue", .text = "CONTINUE", .key = Key::Enter}),
            .RV_Button =
                addAnswer(stage, -250, {"tossAgain", "TOSS AGAIN", kit::ButtonLook::Secondary, art("video"), Key::A}),
        },
        TossStage::Parts{
            .coinRig = coinRig,
            .Coin = addCoin(coinRig),
            .flag1 = mine.whole,
            .flag2 = theirs.whole,
            .flagEndPosition = {-620, kInfoY},
            .Tittle = title,
            .tossOutcome = outcome,
            .Tossinfo = info,
            .MakeYourCallPanel = callHint,
            .sideArrow = addSwipeHint(swipeHint),
            .choiceButtons = {&heads, &tails},
        });
}

}  // namespace cricket::content::menus
