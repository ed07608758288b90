#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Placement.h"

namespace cricket {

/// Takes points from a widget's own space to another.
struct Affine2 {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Affine2 operator*(const Affine2& inner) const;
};

/// A rectangle of the interface. A plain one draws nothing and groups its children, which it owns and which are
/// drawn over it in order. Hiding, fading or disabling a widget does the same to everything in it.
class Widget : public Tracked {
public:
    explicit Widget(Placement placement = {}) : placement(placement) {}
    virtual ~Widget() = default;

    Placement placement;
    Vec2 scale{1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    float alpha = 1;
    /// Keeps the pointer from whatever lies beneath.
    bool blocksPointer = false;
    bool clipsChildren = false;
    /// How tests and the automatic player find it.
    std::string name;

    template <class T = Widget, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    /// Destroys the children at once.
    void clear() { children_.clear(); }
    Widget* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Widget>>& children() const { return children_; }
    /// The first widget of that name in this one, shown or not.
    Widget* find(std::string_view wanted);
    void bringToFront();

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Visible, along with all its parents.
    bool shown() const { return visible_ && (!parent_ || parent_->shown()); }

    /// A disabled control looks it, ignores presses and still blocks the pointer.
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool interactable() const { return interactable_ && (!parent_ || parent_->interactable()); }

    Vec2 position() const { return placement.position; }
    void setPosition(Vec2 position) { placement.position = position; }
    void setX(float x) { placement.position.x = x; }
    void setY(float y) { placement.position.y = y; }

    Vec2 size() const;
    /// In its own space, whose origin is the pivot.
    Rect rect() const;
    Affine2 toParent() const;
    /// To screen pixels.
    Affine2 toScreen() const;
    Rect screenRect() const;
    /// Far outside the rectangle for a widget scaled to nothing.
    Vec2 fromScreen(Vec2 screenPoint) const;

protected:
    friend class Ui;

    /// The control that a press lands on, the topmost blocking widget or its nearest parent that wants it, hears the
    /// rest of the gesture. Points are screen pixels.
    virtual bool wantsPointer() const { return false; }
    virtual void pointerDown(Vec2 /*point*/) {}
    virtual void pointerDragged(Vec2 /*point*/, Vec2 /*delta*/) {}
    /// `completed` when the pointer was lifted over the control rather than taken from it.
    virtual void pointerUp(bool /*completed*/) {}

private:
    void adopt(std::unique_ptr<Widget> child);

    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    bool visible_ = true;
    bool interactable_ = true;
};

}  // namespace cricket
