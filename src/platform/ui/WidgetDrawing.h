/*
 * Declares a drawing function each for panels, images and labels. They only add quads to the given
 * batch, so nothing reaches the screen until that is flushed.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "platform/ui/WidgetContext.h"

// How each kind of widget becomes quads.
namespace cricket::platform {

class Fonts;
class GlyphAtlas;
class TextureCache;

void drawPanel(const Panel& panel, const WidgetContext& context, UiBatch& batch);
void drawImage(const Image& image, const WidgetContext& context, TextureCache& textures, UiBatch& batch);
void drawLabel(const Label& label, const WidgetContext& context, Fonts& fonts, GlyphAtlas& atlas, UiBatch& batch);

}  // namespace cricket::platform
