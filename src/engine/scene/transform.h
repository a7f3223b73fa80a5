#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <string_view>
#include <vector>

namespace velmora::engine {

/// A scene object's place in the hierarchy and in the world. Every change is visible at once. A scale of zero along
/// an axis is allowed: nothing here divides by it.
class Transform : public Component {
public:
    /// Null for a root.
    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// In drawing order. Copy the list before changing the children while walking it.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(index); }
    /// The direct child with this name, or null.
    Transform* FindChild(std::string_view name) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const Transform& ancestor) const;

    /// Makes it the last child of `parent`, or with null a root. Without `keepWorld` the local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    int SiblingIndex() const;
    /// The index is held to those that exist.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->ChildCount() : 0); }

    Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEulerDegrees(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEulerDegrees(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEulerDegrees(degrees)); }
    /// The product of the scales up to the root.
    Vector3 WorldScale() const;
    /// Along an axis on which an ancestor's scale is zero, the local scale stays.
    void SetWorldScale(Vector3 scale);

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// Answers 0 along an axis whose scale is zero.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Null unless this is a rect.
    virtual engine::RectTransform* AsRect() { return nullptr; }

protected:
    /// Calls a hook on the components of this object that are active and enabled.
    void Notify(void (Component::*hook)()) const;
    void NotifyParent(void (Component::*hook)()) const;
    void AnnounceMove();
    /// Lets a rect work out its place from its new parent.
    virtual void FollowParent() {}

    Vector3 _localPosition{};

private:
    friend class SceneObject;
    friend class World;

    void Attach(Transform* parent);
    void Detach();
    void AnnounceNewParent();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    mutable Matrix _localToWorld{1};
    mutable bool _moved = true;
};

} // namespace velmora::engine
