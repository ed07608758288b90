/*
 * Turns each step's input into calls on widgets. dispatch opens a gesture on a press, feeds it
 * movement and closes it on release, then handles shortcut keys and the wheel. Hit tests walk the
 * canvases from front to back, and a hit climbs to the nearest widget that wants the pointer. A
 * gesture holds its control through a handle, which is tested before use because callbacks can
 * destroy widgets.
 */
#include "engine/ui/Ui.h"

#include "engine/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"

namespace cricket {

namespace {

constexpr int kMousePointer = -1;
/// In canvas units: how far a press on a button may wander before it becomes a scroll.
constexpr float kScrollSlop = 14;
constexpr float kScrollPerNotch = 70;

/// The topmost shown widget that passes the test; `mayEnter` can rule out a whole branch.
template <class MayEnter, class Test>
Widget* topmost(Widget& widget, const MayEnter& mayEnter, const Test& test) {
    if (!widget.visible() || !mayEnter(widget)) return nullptr;
    const auto& children = widget.children();
    // Later children are drawn over earlier ones, so the search runs backwards and tests a widget
    // only after its descendants.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Widget* found = topmost(**child, mayEnter, test)) return found;
    }
    return test(widget) ? &widget : nullptr;
}

template <class MayEnter, class Test>
Widget* topmost(const std::vector<Canvas*>& canvases, const MayEnter& mayEnter, const Test& test) {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Widget* found = topmost((*canvas)->root(), mayEnter, test)) return found;
    }
    return nullptr;
}

bool anywhere(const Widget& /*widget*/) {
    return true;
}

bool covers(const Widget& widget, Vec2 screenPoint) {
    return widget.rect().contains(widget.fromScreen(screenPoint));
}

ScrollView* scrollViewAround(Widget* widget) {
    for (; widget; widget = widget->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(widget)) return view;
    }
    return nullptr;
}

}  // namespace

std::vector<Canvas*> Ui::canvases() const {
    auto all = scenes().findAll<Canvas>();
    std::ranges::stable_sort(all, {}, &Canvas::order);
    const Vec2 screen = device().screenSize();
    // Fitted on every call, so that hit tests use the current screen size.
    for (Canvas* canvas : all) canvas->fitTo(screen);
    return all;
}

Widget* Ui::widgetAt(Vec2 screenPoint) const {
    // A fully transparent branch is skipped, and a clipping widget hides its children from points
    // outside it.
    return topmost(
        canvases(),
        [&](const Widget& each) { return each.alpha > 0 && (!each.clipsChildren || covers(each, screenPoint)); },
        [&](const Widget& each) { return each.blocksPointer && covers(each, screenPoint); });
}

bool Ui::pointerOverInterface() const {
    return pressedOnInterface_ || widgetAt(input().mousePosition()) != nullptr;
}

Widget* Ui::controlOf(Widget* widget) {
    while (widget && !widget->wantsPointer()) widget = widget->parent();
    return widget;
}

bool Ui::reachable(Button& button) const {
    if (!button.interactable()) return false;
    const Vec2 centre = button.screenRect().centre();
    // Only the centre counts: a button with its centre covered by another control is out of reach,
    // even if its edges show.
    return Rect{Vec2{0}, device().screenSize()}.contains(centre) && controlOf(widgetAt(centre)) == &button;
}

std::vector<Button*> Ui::pressableButtons() const {
    std::vector<Button*> buttons;
    topmost(canvases(), anywhere, [&](Widget& each) {
        auto* button = each.blocksPointer ? dynamic_cast<Button*>(&each) : nullptr;
        if (button && reachable(*button)) buttons.push_back(button);
        // Accepting nothing makes topmost visit every visible widget, so the list fills from front
        // to back.
        return false;
    });
    return buttons;
}

Button* Ui::pressableButton(std::string_view name) const {
    // The test accepts only widgets that are Buttons, so this cast holds; a null result stays
    // null.
    return static_cast<Button*>(topmost(canvases(), anywhere, [&](Widget& each) {
        auto* button = each.name == name ? dynamic_cast<Button*>(&each) : nullptr;
        return button && reachable(*button);
    }));
}

Widget* Ui::findShown(std::string_view name) const {
    return topmost(canvases(), anywhere, [&](const Widget& each) { return each.name == name; });
}

void Ui::dispatch(const Input& input) {
    buttonClicked_ = false;
    // The flag lasts through the step of the release, so a click that hides its widget still
    // belongs to the interface.
    if (!input.mouseHeld() && !input.mouseReleased()) pressedOnInterface_ = false;
    if (input.mousePressed()) pressedOnInterface_ = widgetAt(input.mousePosition()) != nullptr;

    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) press(touch.finger, touch.position);
        // Comes before release, so that a last movement past the slop still turns a click into a
        // scroll.
        drag(touch.finger, touch.position);
        if (touch.phase == TouchPhase::Ended) release(touch.finger, touch.position);
    }
    // When the mouse is a touch no mouse gesture opens, and the drag and release below find
    // nothing to act on.
    if (input.mousePressed() && !input.mouseIsTouch()) press(kMousePointer, input.mousePosition());
    drag(kMousePointer, input.mousePosition());
    if (input.mouseReleased()) release(kMousePointer, input.mousePosition());

    if (input.anyKeyPressed()) pressShortcuts(input);
    if (input.wheel() != 0) turnWheel(input);
}

void Ui::cancelGestures() {
    // The list is emptied first, so a callback that comes back here finds no gestures left to
    // cancel.
    for (const Gesture& gesture : std::exchange(gestures_, {})) {
        if (gesture.control) gesture.control->pointerUp(false);
    }
}

void Ui::press(int pointer, Vec2 point) {
    Widget* control = controlOf(widgetAt(point));
    const auto holdsIt = [&](const Gesture& other) { return other.control.get() == control; };
    // A control already held by one pointer ignores a second.
    if (!control || !control->interactable() || std::ranges::any_of(gestures_, holdsIt)) return;
    // Recorded before pointerDown, whose callback may destroy the control or cancel the gestures.
    gestures_.push_back({pointer, control, point, point});
    control->pointerDown(point);
}

void Ui::drag(int pointer, Vec2 point) {
    const auto gesture = std::ranges::find(gestures_, pointer, &Gesture::pointer);
    if (gesture == gestures_.end() || gesture->last == point || !gesture->control) return;

    // Points are in pixels and the slop in canvas units: at a scale of 1.5 a press may wander 21
    // pixels.
    const bool wandered = glm::distance(gesture->start, point) > kScrollSlop * canvasScale(device().screenSize());
    // Only a button gives way to scrolling; a slider in a scroll view keeps its drag.
    if (auto* button = dynamic_cast<Button*>(gesture->control.get()); button && wandered) {
        if (ScrollView* view = scrollViewAround(button)) {
            gesture->control = view;
            button->pointerUp(false);
        }
    }
    const Vec2 delta = point - std::exchange(gesture->last, point);
    if (gesture->control) gesture->control->pointerDragged(point, delta);
}

void Ui::release(int pointer, Vec2 point) {
    const auto gesture = std::ranges::find(gestures_, pointer, &Gesture::pointer);
    if (gesture == gestures_.end()) return;
    Widget* control = gesture->control.get();
    // Erased before pointerUp, so that callbacks find this gesture already closed.
    gestures_.erase(gesture);
    if (!control) return;
    const bool completed = control->interactable() && controlOf(widgetAt(point)) == control;
    if (completed && dynamic_cast<Button*>(control)) buttonClicked_ = true;
    control->pointerUp(completed);
}

void Ui::pressShortcuts(const Input& input) {
    for (Button* button : pressableButtons()) {
        if (!button->shortcut || !input.keyPressed(*button->shortcut)) continue;
        buttonClicked_ = true;
        // The press may destroy the button, so the release goes only to one that is still there.
        const Handle<Button> stillThere{button};
        button->pointerDown(button->screenRect().centre());
        if (stillThere) button->pointerUp(true);
        // Only the topmost matching button answers when several share a key.
        return;
    }
}

void Ui::turnWheel(const Input& input) {
    ScrollView* view = scrollViewAround(widgetAt(input.mousePosition()));
    // A wheel value of 2 takes 140 units off the offset, and scrollTo stops it at 0.
    if (view) view->scrollTo(view->offset() - input.wheel() * kScrollPerNotch);
}

}  // namespace cricket
