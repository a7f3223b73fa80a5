#pragma once

#include "editor/undo/undo_operation.h"

#include <vector>

namespace velmora {

/// The pending changes, at most one for each object. When an operation throws, all of them stay stored.
class UndoBulkExecutor {
public:
    /// In the order in which their objects were first added.
    const std::vector<UndoOperationPtr>& Operations() const { return _operations; }
    bool HasOperation(const engine::Ref<IEditableTarget>& object) const { return TryGetOperation(object) != nullptr; }
    /// Null when there is none.
    UndoOperationPtr TryGetOperation(const engine::Ref<IEditableTarget>& object) const;

    /// Takes the place of the operation stored for its object.
    void Add(UndoOperationPtr operation);
    /// Marks its object as the one touched last.
    void UpdateOperation(IUndoOperation& operation) { operation.SetId(++_operationCounter); }
    /// Answers the operation that it took out, if any.
    UndoOperationPtr RemoveOperation(const engine::Ref<IEditableTarget>& object);

    /// Makes every change final.
    void Reset();
    /// Takes every change back, the newest first.
    void Undo();

private:
    void Forget();

    std::vector<UndoOperationPtr> _operations;
    int _operationCounter = 0;
};

} // namespace velmora
