#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"
#include "platform/ui/UiBatch.h"

namespace cricket::platform {

/// Where a widget is on the screen, and what it and its parents do to its looks.
struct WidgetContext {
    Affine2 toScreen;
    /// Screen pixels to a unit of the canvas, before any widget's own scale.
    float canvasScale = 1;
    glm::ivec4 clip{0};
    float alpha = 1;
    float brightness = 1;
    bool grey = false;

    /// Screen pixels to one of the widget's units, along each of its axes.
    Vec2 pixelsPerUnit() const { return {glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)}; }
    /// The scale at which to make glyphs and drawings. It moves in steps, so that a widget that pops or pulses
    /// doesn't have them made again in every frame.
    float rasterScale() const;
    bool upright() const { return toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0; }
    /// The nearest rectangle whose edges fall between pixels; a turned one stays as it is.
    Rect snapped(Rect rect) const;

    Vec4 colourOf(Color color) const;
    Brush brush(unsigned features, GLuint texture = 0) const { return {features, texture, clip}; }
    /// `uv.min` goes with the bottom left corner.
    UiQuad quad(Rect rect, Rect uv, Vec4 colour) const;
};

}  // namespace cricket::platform
