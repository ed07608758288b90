/*
 * Collects quads during a frame and draws them in `flush`, with one draw call for each batch.
 * `add` puts vertices in one shared list and only their indices in a batch, so quads that arrive
 * apart can still be drawn together. `flush` joins the index lists in the order of the batches and
 * empties everything.
 */
#include "platform/ui/UiBatch.h"

#include <algorithm>

#include "platform/gl/Textures.h"

namespace cricket::platform {
namespace {

// In the order of the `UiFeature` bits, from 1 to 16.
constexpr std::string_view kMacros[] = {"SHAPE", "SHADOW", "GLYPH", "PICTURE", "GREY"};

bool overlap(Rect a, Rect b) {
    // The comparisons are strict, so widgets that merely touch don't keep others from joining a
    // batch.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Needs at least one quad; `add` returns early when there is none.
Rect areaOf(std::span<const UiQuad> quads) {
    Rect area{quads[0][0].position, quads[0][0].position};
    for (const UiQuad& quad : quads) {
        for (const UiVertex& corner : quad)
            area = {glm::min(area.min, corner.position), glm::max(area.max, corner.position)};
    }
    return area;
}

}  // namespace

// The offsets and component counts have to follow `UiVertex`.
UiBatch::UiBatch(FrameStats& stats)
    : stats_(stats),
      variants_("interface", kMacros),
      geometry_(sizeof(UiVertex), {{offsetof(UiVertex, position), 2},
                                   {offsetof(UiVertex, uv), 2},
                                   {offsetof(UiVertex, colour), 4},
                                   {offsetof(UiVertex, outline), 4},
                                   {offsetof(UiVertex, borderColour), 4},
                                   {offsetof(UiVertex, shadowSpread), 1},
                                   {offsetof(UiVertex, shadowAlpha), 1}}) {}

void UiBatch::add(const Brush& brush, std::span<const UiQuad> quads) {
    if (quads.empty()) return;
    const Rect area = areaOf(quads);
    if (!overlap(area, {{brush.clip.x, brush.clip.y}, {brush.clip.z, brush.clip.w}})) return;

    Batch& batch = batchFor(brush, area);
    batch.areas.push_back(area);
    for (const UiQuad& quad : quads) {
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    }
}

UiBatch::Batch& UiBatch::batchFor(const Brush& brush, Rect area) {
    // Goes from the newest batch back. Quads may slip under a batch they don't touch, but not
    // under one they overlap: two pictures with the same brush and a label added between them make
    // two batches, or three if the second picture overlaps the label.
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->brush == brush) return *batch;
        if (std::ranges::any_of(batch->areas, [&](Rect drawn) { return overlap(drawn, area); })) break;
    }
    return batches_.emplace_back(Batch{brush});
}

void UiBatch::flush(Vec2 screenSize) {
    std::vector<std::uint32_t> indices;
    for (const Batch& batch : batches_) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    geometry_.upload(std::as_bytes(std::span(vertices_)), indices, GL_STREAM_DRAW);

    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    glEnable(GL_BLEND);
    // The colours are premultiplied, so the source must not be multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    std::size_t first = 0;
    for (const Batch& batch : batches_) {
        const auto& [features, texture, clip] = batch.brush;
        variants_.use(features).set("screenSize", screenSize);
        if (texture) bindTexture(0, texture);
        glScissor(clip.x, clip.y, clip.z - clip.x, clip.w - clip.y);
        geometry_.draw(first, batch.indices.size());
        stats_.countDraw(batch.indices.size());
        first += batch.indices.size();
    }
    // Left on, the scissor would also limit later clears.
    glDisable(GL_SCISSOR_TEST);
    vertices_.clear();
    batches_.clear();
}

}  // namespace cricket::platform
