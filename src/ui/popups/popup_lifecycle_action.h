#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/ref.h"

namespace velmora {

class IPopUpView;

/// An effect that a popup controller runs as its view comes and goes. `silent` is true inside an opening or a close.
class IPopUpLifecycleAction : public virtual engine::Object {
public:
    using View = engine::Ref<IPopUpView>;

    /// The kind of effect: 1 for a backdrop, 2 for one that moves the content.
    virtual int Id() const = 0;
    virtual engine::Task<> OnOpeningAsync(View view, engine::CancellationToken token) = 0;
    virtual engine::Task<> OnOpenedAsync(View view, engine::CancellationToken token) = 0;
    virtual engine::Task<> OnActivatingAsync(bool silent, View view, engine::CancellationToken token) = 0;
    virtual engine::Task<> OnActivatedAsync(bool silent, View view, engine::CancellationToken token) = 0;
    virtual engine::Task<> OnDeactivatingAsync(bool silent, View view, engine::CancellationToken token) = 0;
    virtual engine::Task<> OnDeactivatedAsync(bool silent, View view, engine::CancellationToken token) = 0;
    virtual engine::Task<> OnClosingAsync(View view, engine::CancellationToken token) = 0;
    virtual engine::Task<> OnClosedAsync(engine::CancellationToken token) = 0;
    virtual void OnDispose() = 0;
};

/// An action whose hooks all complete at once.
class BasePopULifecycleAction : public IPopUpLifecycleAction {
public:
    engine::Task<> OnOpeningAsync(View, engine::CancellationToken) override { return {}; }
    engine::Task<> OnOpenedAsync(View, engine::CancellationToken) override { return {}; }
    engine::Task<> OnActivatingAsync(bool, View, engine::CancellationToken) override { return {}; }
    engine::Task<> OnActivatedAsync(bool, View, engine::CancellationToken) override { return {}; }
    engine::Task<> OnDeactivatingAsync(bool, View, engine::CancellationToken) override { return {}; }
    engine::Task<> OnDeactivatedAsync(bool, View, engine::CancellationToken) override { return {}; }
    engine::Task<> OnClosingAsync(View, engine::CancellationToken) override { return {}; }
    engine::Task<> OnClosedAsync(engine::CancellationToken) override { return {}; }
    void OnDispose() override {}
};

} // namespace velmora
