#pragma once

#include "core/ownership/disposable.h"
#include "engine/scene/component.h"

#include <memory>

namespace velmora {

class IBlocker : public virtual engine::Object {
public:
    virtual void SetActive(bool active) = 0;
    /// Blocks touches until every handle given out has been disposed, each once.
    virtual std::shared_ptr<IDisposable> ExecuteModal() = 0;
};

/// Blocks with the image of its own object.
class Blocker final : public engine::Component, public IBlocker {
public:
    void SetActive(bool active) override;
    std::shared_ptr<IDisposable> ExecuteModal() override;

private:
    void OnCreate() override { Count(0); }
    void Count(int change);

    int _counter = 0;
};

} // namespace velmora
