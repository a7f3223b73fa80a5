/*
 * Keeps the pending changes in a vector searched by object and numbers them from a running
 * counter. The vector keeps the order of first adding, while the ids keep the order of last touch,
 * which `Undo` follows backwards.
 */
#include "editor/undo/undo_bulk_executor.h"

#include <algorithm>

namespace velmora {
namespace {

auto FindFor(auto& operations, const engine::Ref<IEditableTarget>& object) {
    return std::ranges::find_if(operations, [&](const UndoOperationPtr& stored) { return stored->Object() == object; });
}

} // namespace

UndoOperationPtr UndoBulkExecutor::TryGetOperation(const engine::Ref<IEditableTarget>& object) const {
    const auto stored = FindFor(_operations, object);
    return stored == _operations.end() ? nullptr : *stored;
}

void UndoBulkExecutor::Add(UndoOperationPtr operation) {
    UpdateOperation(*operation);
    // A replacement keeps the old slot but has a new id: adding A, B, A leaves A (3), B (2), so A
    // is undone first.
    if (const auto stored = FindFor(_operations, operation->Object()); stored != _operations.end())
        *stored = std::move(operation);
    else
        _operations.push_back(std::move(operation));
}

UndoOperationPtr UndoBulkExecutor::RemoveOperation(const engine::Ref<IEditableTarget>& object) {
    UndoOperationPtr operation = TryGetOperation(object);
    std::erase(_operations, operation);
    return operation;
}

void UndoBulkExecutor::Reset() {
    for (const UndoOperationPtr& operation : _operations)
        operation->Reset();
    Forget();
}

void UndoBulkExecutor::Undo() {
    // Sorts a copy, so a throw midway leaves the stored order as it was.
    std::vector<UndoOperationPtr> newestFirst = _operations;
    std::ranges::sort(newestFirst, std::greater(), &IUndoOperation::Id);
    for (const UndoOperationPtr& operation : newestFirst)
        operation->Undo();
    Forget();
}

void UndoBulkExecutor::Forget() {
    _operations.clear();
    _operationCounter = 0;
}

} // namespace velmora
