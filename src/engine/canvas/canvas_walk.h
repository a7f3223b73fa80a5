#pragma once

#include "engine/canvas/canvas.h"

/// The three ways in which a canvas that is drawn apart goes through the objects below it.
namespace velmora::engine {

void DrawCanvas(const Canvas& canvas, DrawList& list);
/// The topmost object that takes a touch at this screen point, or null.
SceneObject* HitCanvas(const Canvas& canvas, Vector2 point);
void ListCanvas(const Canvas& canvas, std::vector<CanvasObject>& objects);

} // namespace velmora::engine
