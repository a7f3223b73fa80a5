#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>

namespace velmora {

enum class RuntimePlatform { Android, Linux };

class IApplicationObserver : public virtual engine::Object {
public:
    /// True when the app goes to the background, false when it returns.
    engine::Event<bool> PauseEvent;
    engine::Event<> QuitEvent;
};

class IFramePulse : public virtual engine::Object {
public:
    /// In each update, with the frame's duration in seconds.
    engine::Event<float> TickEvent;
};

class IApplicationSupport : public virtual IApplicationObserver, public virtual IFramePulse {
public:
    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string PersistentDataPath() const = 0;
    virtual RuntimePlatform Platform() const = 0;
    /// Both are the host's to do, and its interface has no call for either: they log a warning.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
};

/// Runs routines for code that is no component.
class IRoutineRunner : public virtual engine::Object {
public:
    /// Calls `step` at once, and then in each frame for as long as it answers true.
    virtual engine::Routine StartRoutine(std::function<bool()> step) = 0;
};

/// Relays the life of the app to plain code.
class ApplicationSupport final : public engine::Component, public IApplicationSupport, public IRoutineRunner {
public:
    std::string ProductName() const override;
    std::string Version() const override;
    std::string PersistentDataPath() const override;
    RuntimePlatform Platform() const override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;
    engine::Routine StartRoutine(std::function<bool()> step) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace velmora
