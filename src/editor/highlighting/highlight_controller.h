#pragma once

#include "core/ownership/base_controller.h"
#include "core/pools/object_pool.h"
#include "editor/highlighting/object_highlighter.h"

namespace velmora {

class IGallerySceneController;
class IGetActorCommand;

/// Hands out pooled frames, so that a drag creates no scene objects.
class IGalleryEditorHighlightController : public virtual engine::Object {
public:
    /// A frame that goes back with `CompleteObjectHighlighting`.
    virtual engine::Ref<IObjectHighlighter> Get() = 0;
    /// A frame that its holder gives back with `Release`.
    virtual engine::Ref<IObjectHighlighter> GetWithoutControl() = 0;
    virtual void Release(engine::Ref<IObjectHighlighter> highlighter) = 0;
    /// Frames those of the object's world bounds that are marked as intersecting; by default on "Intersection".
    virtual void HighlightObject(const IEditableTarget& object, std::string_view sortingLayerName = {}) = 0;
    virtual void CompleteObjectHighlighting() = 0;
};

class GalleryEditorHighlightController final : public BaseController, public IGalleryEditorHighlightController {
public:
    GalleryEditorHighlightController(IGetActorCommand& getActorCommand, IGallerySceneController& sceneController);

    engine::Ref<IObjectHighlighter> Get() override;
    engine::Ref<IObjectHighlighter> GetWithoutControl() override { return _objectHighlighters.Get(); }
    void Release(engine::Ref<IObjectHighlighter> highlighter) override;
    void HighlightObject(const IEditableTarget& object, std::string_view sortingLayerName = {}) override;
    void CompleteObjectHighlighting() override;

private:
    void OnDispose() override;

    engine::Ref<engine::SceneObject> _highlightersRoot;
    ObjectPool<engine::Ref<IObjectHighlighter>> _objectHighlighters;
    std::vector<engine::Ref<IObjectHighlighter>> _usedObjectHighlighters;
};

} // namespace velmora
