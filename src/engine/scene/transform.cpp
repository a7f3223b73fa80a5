/*
 * Keeps the tree of parents and children and derives world values from local ones. World setters
 * convert through the parent and end in the local setters, which call `AnnounceMove` on a change;
 * that marks matrices stale, and `LocalToWorld` rebuilds them when next read. Roots have no parent
 * and are listed in the `World` instead. Hooks run in the middle of these calls and may change the
 * lists being walked.
 */
#include "engine/scene/transform.h"

#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "engine/base/screen.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace velmora::engine {
namespace {

/// Divides axis by axis, answering `fallback` on an axis whose divisor is zero.
Vector3 Divide(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

} // namespace

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

// The first in drawing order wins when several children share the name.
Transform* Transform::FindChild(std::string_view name) const {
    const auto child =
        std::find_if(_children.begin(), _children.end(), [&](Transform* c) { return c->Owner().Name() == name; });
    return child == _children.end() ? nullptr : *child;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent)
        return;
    // A cycle would make the walks up to the root, such as `Root` and `Rotation`, endless.
    if (parent && parent->IsWithin(*this))
        throw InvalidOperation(Owner().Name() + " cannot become its own descendant.");
    if (parent && parent->Owner().IsTemplate() != Owner().IsTemplate())
        throw InvalidOperation(Owner().Name() + " cannot move between a template and a scene.");
    // What is being destroyed stays together, and takes nothing else with it.
    if (Owner()._destroying)
        return;
    if (parent && parent->Owner()._destroying)
        return Owner().DestroyImmediate();

    // Read while the old parent is still attached; after `Detach` these would be the values of a
    // root.
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    // The scene counts only on a root, so it is copied from the old root before the link is cut. A
    // child that becomes a root thus stays in the scene it was in.
    Owner()._scene = Root().Owner()._scene;
    Detach();
    Attach(parent);
    FollowParent();
    // Needed even when the world values are restored below: the setters stay silent if the local
    // value does not change, but the matrix depends on the new parent.
    AnnounceMove();
    if (keepWorld) {
        SetWorldScale(scale);
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes after the values are restored, so the hooks see the final place.
    AnnounceNewParent();
    Owner().RefreshActivity();
}

void Transform::Attach(Transform* parent) {
    _parent = parent;
    (parent ? parent->_children : Global<World>().Roots).push_back(this);
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
    if (Owner().IsLive())
        MarkPictureChanged();
}

void Transform::Detach() {
    // From the back: the newest children are the likeliest to go.
    std::vector<Transform*>& siblings = _parent ? _parent->_children : Global<World>().Roots;
    // `find` searches backwards, and the `base` of a reverse iterator lies one past its element.
    // In [A, B, C] the iterator at B has its base at C, and the next one has it at B, which is the
    // one to erase. This transform must be in the list.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    // The parent is cleared before the hook runs, so the hook finds both sides of the link gone.
    if (Transform* parent = std::exchange(_parent, nullptr))
        parent->Notify(&Component::OnChildrenChanged);
}

// A root answers 0, wherever it stands in `World::Roots`.
int Transform::SiblingIndex() const {
    if (!_parent)
        return 0;
    const std::vector<Transform*>& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    const int from = SiblingIndex(), to = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to)
        return;
    std::vector<Transform*>& siblings = _parent->_children;
    siblings.erase(siblings.begin() + from);
    // `to` is the final index, counted after the removal: moving A to 2 in [A, B, C, D] leaves [B,
    // C, D] and then gives [B, C, A, D].
    siblings.insert(siblings.begin() + to, this);
    _parent->Notify(&Component::OnChildrenChanged);
    if (Owner().IsLive())
        MarkPictureChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position)
        AnnounceMove();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        AnnounceMove();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        AnnounceMove();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

// The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off the
// left, where `Rotation` put it.
void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

// Multiplied axis by axis without regard to rotation, so it can differ from the scaling in
// `LocalToWorld` under a rotated parent with uneven scale.
Vector3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

// A world scale of 6 under a parent of 2 gives a local 3.
void Transform::SetWorldScale(Vector3 scale) {
    SetLocalScale(_parent ? Divide(scale, _parent->WorldScale(), _localScale) : scale);
}

// Rebuilds a stale matrix as translation times rotation times scale, below the parent's. Reading
// it refreshes the ancestors too, so a fresh matrix never has a stale one above it; `AnnounceMove`
// relies on that.
const Matrix& Transform::LocalToWorld() const {
    if (std::exchange(_moved, false)) {
        _localToWorld = glm::mat4_cast(_localRotation);
        for (int axis = 0; axis < 3; ++axis)
            _localToWorld[axis] *= _localScale[axis];
        _localToWorld[3] = Vector4(_localPosition, 1);
        if (_parent)
            _localToWorld = _parent->LocalToWorld() * _localToWorld;
    }
    return _localToWorld;
}

// Undoes the ancestors first, then position, rotation and scale, without inverting a matrix that a
// zero scale would make singular. With position 10 and scale 2, a world 16 becomes (16 - 10) / 2 =
// 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Divide(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vector3(0));
}

void Transform::Notify(void (Component::*hook)()) const {
    const auto& components = Owner().Components();
    // By index, with the size read each time, since a hook may add components and so move the
    // vector's storage.
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->_running)
            RunGuarded([&] { (*components[i].*hook)(); });
}

void Transform::NotifyParent(void (Component::*hook)()) const {
    if (_parent)
        _parent->Notify(hook);
}

// A rect that is already stale is passed over when its parent moves, so its `OnTransformChanged`
// does not run again until its matrix has been read. Children that are not rects are told of every
// move.
void Transform::AnnounceMove() {
    _moved = true;
    if (AsRect() && Owner().IsLive())
        MarkPictureChanged();
    Notify(&Component::OnTransformChanged);
    // All below a stale matrix is stale too. Stopping there keeps the scrolling of a long list cheap.
    for (size_t i = 0; i < _children.size(); ++i)
        if (!_children[i]->_moved || !_children[i]->AsRect())
            _children[i]->AnnounceMove();
}

void Transform::AnnounceNewParent() {
    Notify(&Component::OnParentChanged);
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->AnnounceNewParent();
}

} // namespace velmora::engine
