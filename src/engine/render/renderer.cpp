/*
 * Keeps a renderer's entry in the sprite stage in step with its enabling, its movement and its
 * shape, and marks the picture changed whenever that entry may matter.
 */
#include "engine/render/renderer.h"

#include "engine/base/global.h"
#include "engine/render/sprite_stage.h"
#include "engine/scene/transform.h"

namespace velmora::engine {

Renderer::Renderer() : _age(Global<SpriteStage>().NextAge()) {}

Renderer::~Renderer() {
    if (SpriteStage* stage = FindGlobal<SpriteStage>())
        stage->Remove(*this);
}

Bounds Renderer::Bounds() const {
    const Rect rect = LocalRect();
    // The absolute size keeps the extents positive for a flipped rectangle: a width of -2 gives 1.
    const engine::Bounds local{{rect.Center(), 0}, {glm::abs(rect.Size()) / 2.0f, 0}};
    return local.Transformed(Transform().LocalToWorld());
}

void Renderer::Describe(Fields& f) {
    f("sortingLayer", _sortingLayer)("sortingOrder", _sortingOrder);
}

void Renderer::Reindex() {
    // An inactive renderer is not indexed; `OnEnable` catches up with whatever changed meanwhile.
    if (!IsActiveAndEnabled())
        return;
    Global<SpriteStage>().NoteMoved(*this);
    MarkPictureChanged();
}

void Renderer::OnEnable() {
    Reindex();
}

void Renderer::OnDisable() {
    Global<SpriteStage>().Remove(*this);
    MarkPictureChanged();
}

} // namespace velmora::engine
