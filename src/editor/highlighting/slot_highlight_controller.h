/*
 * Starts a flash of the slots for an item type without making the caller wait: Show launches the
 * Flash coroutine and lets its task go.
 */
#pragma once

#include "core/ownership/base_controller.h"
#include "core/pools/object_pool.h"
#include "editor/highlighting/slot_highlighter.h"
#include "engine/async/task.h"
#include "model/gallery.h"

namespace velmora {

class IGetActorCommand;
struct AnimatorConfig;

class IGalleryEditorSlotHighlightController : public virtual engine::Object {
public:
    /// Flashes every slot that accepts the kind. Does nothing while a flash is running.
    virtual void Show(GalleryItemType type) = 0;
};

class GalleryEditorSlotHighlightController final : public BaseController, public IGalleryEditorSlotHighlightController {
public:
    GalleryEditorSlotHighlightController(IGetActorCommand& getActorCommand, const AnimatorConfig& animatorConfig);

    void Show(GalleryItemType type) override { Flash(type).Forget(); }

private:
    void OnDispose() override;
    engine::Task<> Flash(GalleryItemType type);

    // The order of these fields matters: the constructor takes the floor mark from the pool, whose
    // factory reads the root and the height, so they come first.
    engine::Ref<engine::SceneObject> _highlightersRoot;
    float _highLighterSize;
    ObjectPool<engine::Ref<ISlotHighlighter>> _highlighters;
    // Held for the controller's whole life; after a flash it is hidden, not released.
    engine::Ref<ISlotHighlighter> _floorHighlighter;
    engine::Ref<IGallery> _gallery;
    // The marks on loan to the running flash.
    std::vector<engine::Ref<ISlotHighlighter>> _usingHighlighters;
    bool _isShow = false;
};

} // namespace velmora
