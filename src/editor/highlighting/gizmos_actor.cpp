/*
 * Keeps one pooled frame on each world bound of the object being edited. AttachTo lets go of the
 * former target, subscribes to the context, hangs the actor under the new target and borrows the
 * frames; UpdateHighlight then switches them by the marks on the bounds. Frames and world bounds
 * are matched by index, so both lists must keep the same order. Init has to come before AttachTo,
 * because the frames come from its controller.
 */
#include "editor/highlighting/gizmos_actor.h"

#include "editor/contexts/editing_context.h"
#include "editor/highlighting/highlight_controller.h"
#include "editor/sorting_layer_names.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kFirstSortingOrder = 100;

/// The world bounds after these are those of the items in its slots. A graffiti has no local bound, and one world
/// bound.
size_t OwnBoundCount(const IEditableTarget& target) {
    // With 2 local bounds and 5 world bounds, indices 0 and 1 are the object's own, and 2 to 4
    // belong to items in its slots.
    return std::max<size_t>(target.Bounds().size(), 1);
}

void Surround(IObjectHighlighter& frame, const Bound2& bound) {
    frame.Show(bound.Center(), bound.Size());
    // This must follow Show, which puts the frame on the intersection layer.
    frame.SetSortingLayer(EditableSortingLayerName);
}

} // namespace

void GalleryEditorGizmosActor::Init(IGalleryEditorHighlightController& editorHighlightController) {
    _editorHighlightController = editorHighlightController;
    SetActive(true);
}

void GalleryEditorGizmosActor::AttachTo(IEditingContext& editingContext) {
    // Returns the old frames and removes the old handlers first, so attaching twice to one context
    // does not subscribe twice.
    Hide();
    _editingContext = editingContext;
    editingContext.EndEditEvent.Add(this, &GalleryEditorGizmosActor::Hide);
    editingContext.BoundsUpdatedEvent.Add(this, &GalleryEditorGizmosActor::OnBoundsUpdated);

    const IEditableTarget& target = *Target();
    SetParent(target.AnimatedRoot() ? &target.AnimatedRoot()->Transform() : &target.Transform(), false);
    Transform().SetLocalPosition({});
    Transform().SetLocalRotation({1, 0, 0, 0});
    Transform().SetLocalScale(engine::Vector3(1));

    for (const Bound2Ptr& bound : target.WorldBounds()) {
        const auto frame = _editorHighlightController->GetWithoutControl();
        frame->SetParent(&Transform(), false);
        Surround(*frame, *bound);
        // The frame is not in the list yet, so the first one gets 100, the second 101.
        frame->SetSortingOrder(kFirstSortingOrder + static_cast<int>(_highlighters.size()));
        frame->SetValid(false);
        // A frame on an item in a slot stays hidden until UpdateHighlight finds its bound marked.
        if (_highlighters.size() >= OwnBoundCount(target))
            frame->Hide();
        _highlighters.push_back(frame);
    }
}

void GalleryEditorGizmosActor::Hide() {
    // The frames are children of this actor, so they go back to the pool before it leaves the
    // target.
    ReleaseTarget();
    if (Transform().Parent())
        SetParent(nullptr, false);
}

bool GalleryEditorGizmosActor::UpdateHighlight() {
    const auto target = Target();
    // If the number of bounds has changed since AttachTo, the indices no longer match, and the
    // frames are left as they are.
    if (!target || target->WorldBounds().size() != _highlighters.size())
        return false;
    bool intersects = false;
    for (size_t i = 0; i < _highlighters.size(); ++i) {
        const bool isMarked = target->WorldBounds()[i]->HasIntersections;
        _highlighters[i]->SetValid(!isMarked);
        // Own bounds keep their frame whether marked or not; an item in a slot shows one only
        // while it is marked.
        _highlighters[i]->SetActive(isMarked || i < OwnBoundCount(*target));
        intersects |= isMarked;
    }
    return intersects;
}

void GalleryEditorGizmosActor::OnBoundsUpdated() {
    // Only objects with a single bound can be resized.
    if (const auto target = Target(); target && !_highlighters.empty())
        Surround(*_highlighters.front(), *target->WorldBounds().front());
}

// Runs on hiding, on attaching anew and on destruction. A repeated call finds no frames and no
// context, and changes nothing.
void GalleryEditorGizmosActor::ReleaseTarget() {
    if (_editorHighlightController)
        for (const auto& frame : _highlighters)
            _editorHighlightController->Release(frame);
    _highlighters.clear();
    if (const auto context = std::exchange(_editingContext, nullptr)) {
        context->EndEditEvent.RemoveAll(this);
        context->BoundsUpdatedEvent.RemoveAll(this);
    }
}

engine::Ref<IEditableTarget> GalleryEditorGizmosActor::Target() const {
    return _editingContext ? _editingContext->EditableTarget() : nullptr;
}

VELMORA_COMPONENT(GalleryEditorGizmosActor);

} // namespace velmora
