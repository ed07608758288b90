/*
 * Builds the ready-made tweens. Each timed one gives a length and a begin callback, which returns
 * the function that sets the value for an eased fraction; where the start isn't given, the
 * callback reads it when the tween's turn comes. Those that change an object or widget name it as
 * their target, so that they end when it is destroyed and `stopTweensOf` can find them.
 */
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"

namespace cricket::tween {

namespace {

/// From whatever `get` reads when the tween begins, in a straight line.
template <class Value, class Get, class Set>
Tween toward(Tracked& target, Value to, float seconds, Get get, Set set) {
    // Captures copies, as it runs after this call has returned. The mix isn't clamped: going from
    // 2 to 4, a fraction of 1.1 sets 4.2, which lets the back eases overshoot.
    const auto begin = [=]() -> Tween::Apply {
        return [from = get(), to, set](float t) { set(glm::mix(from, to, t)); };
    };
    return {seconds, begin, &target};
}

// `value` must be part of `widget`: the lambdas hold a reference to it, and the tween's check on
// its target is what keeps them from using it once the widget is gone.
template <class Value>
Tween field(Widget& widget, Value& value, Value to, float seconds) {
    return toward(
        widget, to, seconds, [&value] { return value; }, [&value](Value now) { value = now; });
}

}  // namespace

Tween chain() {
    return {};
}

Tween value(float from, float to, float seconds, std::function<void(float)> set) {
    // Every start, a loop's included, gets its own copy: a value tween has no present value to begin from.
    const Tween::Apply apply = [from, to, set = std::move(set)](float t) { set(glm::mix(from, to, t)); };
    return {seconds, [apply] { return apply; }};  // NOLINT(performance-no-automatic-move)
}

Tween move(SceneObject& object, Vec3 to, float seconds) {
    return toward(
        object, to, seconds, [&object] { return object.position(); }, [&object](Vec3 at) { object.setPosition(at); });
}

Tween moveLocal(SceneObject& object, Vec3 to, float seconds) {
    // A hop of no height is a straight line; the ease replaces the linear one that `jump` sets.
    return jump(object, to, 0, seconds).ease(Ease::OutQuad);
}

Tween rotate(SceneObject& object, Vec3 toDegrees, float seconds) {
    const auto begin = [&object, to = fromEuler(toDegrees)]() -> Tween::Apply {
        return [&object, from = object.rotation(), to](float t) { object.setRotation(slerp(from, to, t)); };
    };
    return {seconds, begin, &object};
}

Tween spin(SceneObject& object, Vec3 fromDegrees, Vec3 toDegrees, float seconds) {
    // Mixes the angles as plain numbers: from 0 to 720, a fraction of 0.5 sets 360. The present
    // rotation isn't read, so an object that isn't at `fromDegrees` snaps there.
    return toward(
        object, toDegrees, seconds, [fromDegrees] { return fromDegrees; },
        [&object](Vec3 degrees) { object.setLocalEulerAngles(degrees); });
}

Tween scale(SceneObject& object, Vec3 to, float seconds) {
    return toward(
        object, to, seconds, [&object] { return object.localScale(); },
        [&object](Vec3 size) { object.setLocalScale(size); });
}

Tween jump(SceneObject& object, Vec3 to, float height, float seconds) {
    const auto begin = [&object, to, height]() -> Tween::Apply {
        return [&object, from = object.localPosition(), to, height](float t) {
            // The rise is a parabola, zero at both ends: a height of 2 adds 1.5 a quarter of the
            // way along and 2 in the middle.
            object.setLocalPosition(glm::mix(from, to, t) + kUp * (4 * height * t * (1 - t)));
        };
    };
    return Tween{seconds, begin, &object}.ease(Ease::Linear);
}

Tween move(Widget& widget, Vec2 to, float seconds) {
    return field(widget, widget.placement.position, to, seconds);
}

Tween moveX(Widget& widget, float to, float seconds) {
    return field(widget, widget.placement.position.x, to, seconds);
}

Tween rotate(Widget& widget, float toDegrees, float seconds) {
    return field(widget, widget.rotation, toDegrees, seconds);
}

Tween scale(Widget& widget, Vec2 to, float seconds) {
    return field(widget, widget.scale, to, seconds);
}

Tween scale(Widget& widget, float to, float seconds) {
    return scale(widget, Vec2{to}, seconds);
}

Tween fade(Widget& widget, float toAlpha, float seconds) {
    return field(widget, widget.alpha, toAlpha, seconds);
}

Tween fill(Image& image, float to, float seconds) {
    return toward(
        image, to, seconds, [&image] { return image.fill(); }, [&image](float fraction) { image.setFill(fraction); });
}

}  // namespace cricket::tween
