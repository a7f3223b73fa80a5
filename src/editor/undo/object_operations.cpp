/*
 * Undoes changes of whole objects. Undo calls Restore only while the object still exists, and each
 * kind of operation writes back its own recorded values. A removal takes the object off its layer
 * and out of sight at once, but destroys it only on Reset, so that Undo can bring the same object
 * back.
 */
#include "editor/undo/object_operations.h"

#include "model/gallery_utility.h"

namespace velmora {

void RemoveFromLayer(const engine::Ref<IEditableTarget>& object) {
    // Targets that are not gallery items, or have no layer, are passed over.
    const auto item = object.As<IGalleryItem>();
    if (item && item->GalleryLayer())
        item->GalleryLayer()->RemoveGalleryObject(item);
}

void UndoOperationObject::Undo() {
    if (_object)
        Restore(*_object);
}

void UndoOperationObjectTransform::Restore(IEditableTarget& object) {
    object.SetPosition(_position, true);
    object.RecalculateWorldBounds();
}

void UndoOperationNicheTransform::Restore(IEditableTarget& object) {
    // Scale comes before the base call, which renews the world bounds at the end and so measures
    // the restored size.
    object.SetLossyScale(_scale);
    UndoOperationObjectTransform::Restore(object);
}

void UndoOperationGraffitiTransform::Restore(IEditableTarget& object) {
    object.SetLossyScale(_scale);
    object.SetRotation(_rotation);
    // The cast throws for any other kind of object, so this operation may be created only for a
    // graffiti.
    dynamic_cast<IGalleryGraffitiActor&>(object).SetupRendererScale();
    UndoOperationObjectTransform::Restore(object);
}

void UndoOperationObjectAdd::Restore(IEditableTarget& object) {
    // The object leaves its layer first, so that the layer does not keep a destroyed one.
    RemoveFromLayer(object);
    object.Destroy();
}

// The base is initialised first and gets a copy, so the move into the field afterwards takes
// nothing from it.
UndoOperationObjectRemove::UndoOperationObjectRemove(engine::Ref<IGalleryItem> galleryItem,
                                                     UndoOperationPtr prevOperation)
    : UndoOperationObject(galleryItem), _galleryItem(std::move(galleryItem)), _prevOperation(std::move(prevOperation)) {
    RemoveFromLayer(_galleryItem);
    _galleryItem->SetPosition(GalleryUtility::NotVisiblePosition, false);
}

void UndoOperationObjectRemove::Reset() {
    // What stands in its slots goes with it, being its children.
    if (_galleryItem)
        _galleryItem->Destroy();
}

void UndoOperationObjectRemove::Restore(IEditableTarget& object) {
    if (const auto layer = object.GalleryLayer())
        layer->AddGalleryObject(_galleryItem);
    object.SetPosition(_position, true);
    object.RecalculateWorldBounds();
    // The earlier change is undone last, with the object back on its layer. After a pending move
    // from x 1 to x 4, the object therefore ends at 1, whatever position was set above.
    if (_prevOperation)
        _prevOperation->Undo();
}

// The object must have an animated root. Its local values are recorded, so a move of the object
// itself does not make them stale.
UndoOperationObjectAnimation::UndoOperationObjectAnimation(engine::Ref<IEditableTarget> object)
    : UndoOperationObject(object) {
    const engine::Transform& root = object->AnimatedRoot()->Transform();
    _scale = root.LocalScale();
    _position = root.LocalPosition();
    _rotation = root.LocalRotation();
}

void UndoOperationObjectAnimation::Restore(IEditableTarget& object) {
    engine::Transform& root = object.AnimatedRoot()->Transform();
    root.SetLocalScale(_scale);
    root.SetLocalPosition(_position);
    root.SetLocalRotation(_rotation);
}

} // namespace velmora
