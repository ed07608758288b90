/*
 * Builds the field map at the top left, with its dots and field buttons, and the frame around a
 * second camera's picture. The dots start at the map's centre, and PreviewScreen receives them
 * together with the scale that turns metres on the ground into map units. InsetFrame ties the
 * frame's visibility to its camera, so no other code has to show or hide it.
 */
#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "match/interface/controls/PreviewScreen.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

constexpr float kColumnWidth = 204;
constexpr float kMapSize = 180;
/// The rope is 88 m out, and 92 % of the way to the picture's edge.
constexpr float kMapUnitsPerMetre = kMapSize / 2 * 0.92F / 88;
// Measured down from the column's top edge, 4 below the map; the plates, arrows and side button
// all hang from it.
constexpr float kUnderMap = -kMapSize - 4;

// Anchored to the map's centre, so a dot's position is its offset from the middle of the ground.
Widget& addDot(Widget& map, Color color, float size) {
    return picture(map, centred({0, 0}, Vec2{size}), matchArt("dot"), color);
}

// Returns both plate and label: the alert needs the plate, to show it as a whole, and the field
// status needs the label, to change its words.
Badge addPlate(Widget& parent, std::string words, Color color) {
    Panel& plate = panel(parent, pinned(anchor::kTop, {0, kUnderMap}, {164, 28}), band(color));
    return {plate, label(plate, stretched(8, 0, 8, 0), std::move(words), display(22, inkOn(color)))};
}

Button& addArrow(Widget& parent, float x, const ButtonSpec& spec) {
    return button(parent, pinned(anchor::kTop, {x, kUnderMap - 34}, Vec2{kButtonHeight}), spec);
}

Button& addSideButton(Widget& column) {
    Button& side = button(column, pinned(anchor::kTop, {0, kUnderMap - 116}, {170, kButtonHeight}),
                          {.name = "bowlerSide", .text = "Switch side", .look = ButtonLook::Glass});
    keyCap(side, {-50, 0}, Key::Left, anchor::kBottomRight);
    keyCap(side, {-23, 0}, Key::Right, anchor::kBottomRight);
    return side;
}

/// Outlines a camera's picture within the picture, for as long as it is on.
class InsetFrame : public Component {
public:
    InsetFrame(const Camera& inset, Widget& frame) : inset_(inset), frame_(frame) {}

private:
    // Runs after the ordinary updates, so a camera switched during them is followed in the same
    // frame.
    void lateUpdate() override { frame_.setVisible(inset_.active()); }

    const Camera& inset_;
    Widget& frame_;
};

}  // namespace

void addInsetFrame(Scene& scene, const Camera& inset, std::string caption) {
    // The viewport's fractions serve as anchors, and the size adds 3 on each side. They are read
    // once, so a later change of the viewport does not move the frame. The fractions are of the
    // whole screen, which is why the canvas is used without a safe area.
    const Placement around{.anchorMin = inset.viewport.min, .anchorMax = inset.viewport.max, .size = Vec2{6}};
    Panel& frame = panel(canvas(scene, "Inset", Layer::Hud), around,
                         {.fill = kTransparent, .cornerRadius = 5, .borderWidth = 4, .border = kNavy});
    // Hidden until the component has first looked at the camera.
    frame.hide();
    Panel& tab = panel(frame, pinned(anchor::kTopLeft, {3, 24}, {110, 24}), kAccentBand);
    label(tab, {}, std::move(caption), display(20));
    scene.add<InsetFrame>("InsetFrame", inset, frame);
}

void addFieldMap(Scene& scene, Widget& hud) {
    Widget& column = group(hud, pinned(anchor::kTopLeft, {kHudMargin, -10}, {kColumnWidth, 370}));
    column.name = "fieldMap";
    Image& map = picture(column, pinned(anchor::kTop, {0, 0}, Vec2{kMapSize}), matchArt("field-map"));
    std::array<Widget*, kPlayersPerSide> fielders{};
    for (Widget*& fielder : fielders) fielder = &addDot(map, kWhite, 10);
    // Holds the status plate and the two arrows, so they can be hidden together. The side button
    // hangs from the column instead and is not affected.
    Widget& fieldChoice = group(column);
    // Takes the same place as the status plate, so while it shows it stands over the field's name.
    Widget& alert = addPlate(column, "FIELD CHANGED", kGold).plate;
    alert.name = "fieldChanged";

    // circleSize is a scale, not a size: 90 * 0.92 / 88 gives about 0.94 units per metre, so a
    // fielder 50 m out stands about 47 units from the centre.
    scene.add<PreviewScreen>(
        "PreviewScreen",
        PreviewScreen::Widgets{
            .previewScreen = column,
            .BallIcon = addDot(map, kAccent, 10),
            .StrikerIcon = addDot(map, kGold, 9),
            .RunnerIcon = addDot(map, kGold, 9),
            .FielderIcon = fielders,
            .circleSize = kMapUnitsPerMetre,
            .alertPopup = alert,
            .FieldRestrictBG = fieldChoice,
            .FieldStatus = addPlate(fieldChoice, "", kNavyMid).label,
            .PrevBtn =
                addArrow(fieldChoice, -42,
                         {.name = "previousField", .look = ButtonLook::Glass, .icon = "menus/left.svg", .key = Key::Q}),
            .NextBtn =
                addArrow(fieldChoice, 42,
                         {.name = "nextField", .look = ButtonLook::Glass, .icon = "menus/right.svg", .key = Key::E}),
            .BowlerSideBtn = addSideButton(column),
        });
}

}  // namespace cricket::content
