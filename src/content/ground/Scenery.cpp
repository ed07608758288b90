/*
 * Holds the shared tools for building scenery: meshes built lazily from a function, child objects
 * that carry such a mesh, pictures computed pixel by pixel on several threads, and fitted
 * lettering.
 */
#include "content/ground/Scenery.h"

#include <thread>

namespace cricket::ground {

// The function is kept and run later, so whatever it captures must outlive the call that made it;
// capture by value.
MeshSource model(std::function<void(MeshBuilder&)> build) {
    return lazyMesh([build = std::move(build)] {
        MeshBuilder builder;
        build(builder);
        return builder.take();
    });
}

MeshRenderer& addPiece(SceneObject& parent, std::string name, Material material,
                       std::function<void(MeshBuilder&)> build) {
    return parent.addChild(std::move(name)).add<MeshRenderer>(model(std::move(build)), std::move(material));
}

Bitmap shade(int width, int height, const std::function<Color(Vec2)>& colorAt) {
    Bitmap picture{width, height};
    // The sky and the grass are a million pixels each, and the match waits for them.
    const int workers = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    // Each worker takes every n-th row: of 8, worker 3 does rows 3, 11, 19 and so on. This spreads
    // costly regions evenly, and no two workers write the same row.
    const auto shadeRows = [&](int first) {
        for (int y = first; y < height; y += workers) {
            for (int x = 0; x < width; ++x) picture.set(x, y, colorAt((Vec2{x, y} + 0.5F) / Vec2{width, height}));
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (int first = 0; first < workers; ++first) threads.emplace_back(shadeRows, first);
    // The workers use the picture and `colorAt` by reference, so all must finish before returning.
    for (std::thread& thread : threads) thread.join();
    return picture;
}

void letter(Bitmap& picture, Painter& painter, const std::string& line, Vec2 centre, int pixelSize, Color color,
            int maxWidth, Font font) {
    Bitmap ink = painter.text(line, font, pixelSize, color);
    if (ink.width > maxWidth) ink = painter.text(line, font, pixelSize * maxWidth / ink.width, color);
    picture.blend(static_cast<int>(centre.x) - ink.width / 2, static_cast<int>(centre.y) - ink.height / 2, ink);
}

}  // namespace cricket::ground
