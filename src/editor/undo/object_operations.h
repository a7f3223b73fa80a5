#pragma once

#include "editor/undo/undo_operation.h"
#include "model/gallery_layer.h"

// The changes of objects that do not stand in slots. Each records what it needs when it is constructed.
namespace velmora {

class UndoOperationObject : public IUndoOperation {
public:
    explicit UndoOperationObject(engine::Ref<IEditableTarget> object) : _object(std::move(object)) {}

    engine::Ref<IEditableTarget> Object() const final { return _object; }
    void Undo() final;

private:
    virtual void Restore(IEditableTarget& object) = 0;

    engine::Ref<IEditableTarget> _object;
};

class UndoOperationObjectTransform : public UndoOperationObject {
public:
    using UndoOperationObject::UndoOperationObject;

protected:
    void Restore(IEditableTarget& object) override;

private:
    engine::Vector3 _position = Object()->Position();
};

class UndoOperationNicheTransform final : public UndoOperationObjectTransform {
public:
    using UndoOperationObjectTransform::UndoOperationObjectTransform;

private:
    void Restore(IEditableTarget& object) override;

    engine::Vector3 _scale = Object()->Scale();
};

class UndoOperationGraffitiTransform final : public UndoOperationObjectTransform {
public:
    using UndoOperationObjectTransform::UndoOperationObjectTransform;

private:
    void Restore(IEditableTarget& object) override;

    engine::Vector3 _scale = Object()->Scale();
    engine::Quaternion _rotation = Object()->Rotation();
};

class UndoOperationObjectAdd final : public UndoOperationObject {
public:
    using UndoOperationObject::UndoOperationObject;

    bool IsCreation() const override { return true; }

private:
    void Restore(IEditableTarget& object) override;
};

/// Takes the object out of the room at once.
class UndoOperationObjectRemove final : public UndoOperationObject {
public:
    /// `prevOperation`, which may be null, is the change that was pending; it is undone along with the removal.
    UndoOperationObjectRemove(engine::Ref<IGalleryItem> galleryItem, UndoOperationPtr prevOperation);

    bool IsDestroy() const override { return true; }
    void Reset() override;

private:
    void Restore(IEditableTarget& object) override;

    engine::Ref<IGalleryItem> _galleryItem;
    UndoOperationPtr _prevOperation;
    engine::Vector3 _position = Object()->Position();
};

/// The pose of an object's animated root, which it must have. Never among the pending changes.
class UndoOperationObjectAnimation final : public UndoOperationObject {
public:
    explicit UndoOperationObjectAnimation(engine::Ref<IEditableTarget> object);

private:
    void Restore(IEditableTarget& object) override;

    engine::Vector3 _scale{}, _position{};
    engine::Quaternion _rotation{};
};

/// Harmless for an object that has no layer, or has left it.
void RemoveFromLayer(const engine::Ref<IEditableTarget>& object);

} // namespace velmora
