#pragma once

#include "engine/inject/binder.h"
#include "support/engine_test.h"

#include <string>

namespace velmora {

/// A running engine with a container that binds what src/core and src/bridge provide, as the start-up does: the
/// framework's commands, the settings, the state machine, `GameController`, the gesture hub and the host bridge. A test
/// binds what it is about, and resolves it. After the test, `GameController` is disposed.
class CoreTest : public EngineTest {
protected:
    CoreTest();

    engine::Container& Container() { return *_container; }
    template <class T>
    T& Resolve() {
        return _container->Resolve<T>();
    }
    /// Delivers a text of the host at once.
    void PostFromHost(const std::string& text);

    void TearDown() override;

private:
    engine::Ref<engine::Container> _container;
};

} // namespace velmora
