#pragma once

#include "editor/highlighting/object_highlighter.h"

namespace velmora {

class IEditingContext;
class IGalleryEditorHighlightController;

/// The frames on the object in hand, one for each of its bounds: valid where that bound is free.
class IGalleryEditorGizmosActor : public virtual IActor {
public:
    virtual void Init(IGalleryEditorHighlightController& editorHighlightController) = 0;
    /// Frames the context's target, until the context ends its edit. The gizmos become a child of the target, so that
    /// they follow its animations; hide them before destroying it.
    virtual void AttachTo(IEditingContext& editingContext) = 0;
    virtual void ReattachTo(IEditingContext& editingContext) = 0;
    virtual void Hide() = 0;
    /// Shows the marks that the last placement check left, and answers whether there are any.
    virtual bool UpdateHighlight() = 0;
};

class GalleryEditorGizmosActor final : public BaseActor, public IGalleryEditorGizmosActor {
public:
    void Init(IGalleryEditorHighlightController& editorHighlightController) override;
    void AttachTo(IEditingContext& editingContext) override;
    void ReattachTo(IEditingContext& editingContext) override { AttachTo(editingContext); }
    void Hide() override;
    bool UpdateHighlight() override;

private:
    void OnDestroy() override { ReleaseTarget(); }
    void OnBoundsUpdated();
    void ReleaseTarget();
    engine::Ref<IEditableTarget> Target() const;

    engine::Ref<IEditingContext> _editingContext;
    std::vector<engine::Ref<IObjectHighlighter>> _highlighters;
    engine::Ref<IGalleryEditorHighlightController> _editorHighlightController;
};

} // namespace velmora
