#pragma once

#include "core/ownership/disposable_owner.h"
#include "engine/scene/scene_object.h"

namespace velmora {

/// Something that can be seen in a scene. The scene owns it; hold it by `engine::Ref`.
class IActor : public virtual IDisposableOwner {
public:
    virtual engine::Transform& Transform() const = 0;
    /// Whether it is active in the hierarchy.
    virtual bool IsActive() const = 0;
    /// Like `SetActive`, but also reaches an object whose destruction has begun.
    virtual void SetIsActive(bool active) = 0;
    virtual void SetParent(engine::Transform* parent, bool worldPositionStays) = 0;
    virtual void SetActive(bool active) = 0;
    /// Destroys the whole scene object at the end of the frame.
    virtual void Destroy() = 0;
};

/// A component that owns things: they are disposed when its object is destroyed, after `OnDestroy`.
class BaseActor : public engine::Component, public virtual IActor {
public:
    engine::Transform& Transform() const final { return Component::Transform(); }
    bool IsActive() const final { return Owner().IsActiveInHierarchy(); }
    void SetIsActive(bool active) final { Owner().SetActive(active); }
    void SetParent(engine::Transform* parent, bool worldPositionStays) override;
    void SetActive(bool active) final;
    void Destroy() override;

    void AddOwnership(DisposableHandle disposable) final;
    /// With `dispose`, it is disposed whether or not it was owned.
    void RemoveOwnership(const DisposableHandle& disposable, bool dispose = false);

protected:
    BaseActor() = default;

private:
    void OnAfterDestroy() final;

    bool _destroyed = false;
    DisposablesContainer _disposableContainer;
};

} // namespace velmora
