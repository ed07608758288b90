#pragma once

#include "engine/ui/Panel.h"

namespace cricket {

/// A window onto longer content, moved by dragging or the wheel. A drag that begins on a button in it takes the
/// pointer from that button.
class ScrollView : public Widget {
public:
    ScrollView(Placement placement, Axis axis);

    Axis axis() const { return axis_; }
    /// Starts at the top or the left, and is as broad as the view.
    Widget& content() { return *content_; }
    void setContentLength(float length);

    /// From the start, in canvas units; held within the content.
    float offset() const { return offset_; }
    void scrollTo(float offset);

private:
    bool wantsPointer() const override { return true; }
    void pointerDragged(Vec2 point, Vec2 delta) override;

    Axis axis_;
    Widget* content_;
    float offset_ = 0;
};

}  // namespace cricket
