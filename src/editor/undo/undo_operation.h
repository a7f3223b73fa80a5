#pragma once

#include "model/editable_target.h"

#include <memory>

namespace velmora {

/// One object's change since the last commit. It does nothing once that object is gone.
class IUndoOperation {
public:
    virtual ~IUndoOperation() = default;

    /// The higher, the more recently the object was touched.
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    virtual engine::Ref<IEditableTarget> Object() const = 0;
    /// The object was created since the last commit.
    virtual bool IsCreation() const { return false; }
    /// The object was removed, and is parked out of sight until the commit.
    virtual bool IsDestroy() const { return false; }
    virtual void Undo() = 0;
    /// Makes the change final.
    virtual void Reset() {}

private:
    int _id = 0;
};

using UndoOperationPtr = std::shared_ptr<IUndoOperation>;

} // namespace velmora
