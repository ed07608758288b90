#pragma once

#include <functional>
#include <string>

#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

// The parts of the stadium, and the tools that they are all made with.
namespace cricket::ground {

void addSky(SceneObject& stadium);
void addTurf(SceneObject& stadium);
void addBoundary(SceneObject& stadium);
void addStands(SceneObject& stadium);
void addPavilion(SceneObject& stadium);
void addFloodlights(SceneObject& stadium);

MeshSource model(std::function<void(MeshBuilder&)> build);
MeshRenderer& addPiece(SceneObject& parent, std::string name, Material material,
                       std::function<void(MeshBuilder&)> build);

/// A picture from the colour at the middle of each pixel, with (0, 0) at the top left and (1, 1) at the bottom right.
/// `colorAt` is called from several threads.
Bitmap shade(int width, int height, const std::function<Color(Vec2)>& colorAt);
/// One line of lettering, centred on a point of the picture and shrunk to `maxWidth` pixels if need be.
void letter(Bitmap& picture, Painter& painter, const std::string& line, Vec2 centre, int pixelSize, Color color,
            int maxWidth, Font font = Font::Display);

}  // namespace cricket::ground
