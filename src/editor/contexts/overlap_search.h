#pragma once

#include "model/editable_target.h"

namespace velmora {

/// Collects what overlaps one target into a pool, marking the overlapping bounds of both.
///
///     OverlapSearch search(target, pool, excludeObject);
///     search.Among(gallery.Objects(), EditableTargetType::Window);
///     if (search.HasFound())
///         search.ListTarget();
class OverlapSearch {
public:
    static constexpr EditableTargetType AnyKind = ~EditableTargetType::None;

    OverlapSearch(IEditableTarget& target, EditableTargetList& pool, const engine::Ref<IEditableTarget>& excludeObject)
        : _target(target), _pool(pool), _excludeObject(excludeObject.Get()) {}

    /// Tests the objects whose kind lies in `filter`, except `skipped`.
    template <class T>
    void Among(const std::vector<engine::Ref<T>>& objects, EditableTargetType filter,
               const IEditableTarget* skipped = nullptr) {
        for (const engine::Ref<T>& handle : objects)
            if (IEditableTarget* object = handle.Get(); object && object != skipped)
                Test(*object, filter);
    }

    bool HasFound() const { return _hasFound; }
    /// Answers false when it was in the pool already.
    bool ListTarget() { return List(_target); }
    /// For a fault that lies with the target as a whole.
    void MarkTarget();

private:
    void Test(IEditableTarget& object, EditableTargetType filter);
    bool List(IEditableTarget& object);

    IEditableTarget& _target;
    EditableTargetList& _pool;
    const IEditableTarget* _excludeObject;
    bool _hasFound = false;
};

} // namespace velmora
