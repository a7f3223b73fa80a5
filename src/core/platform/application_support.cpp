/*
 * Passes the host's pause and quit events, and the component's own updates, on to subscribers as
 * events of its own. Questions about the app are answered from the host's data or from constants.
 */
#include "core/platform/application_support.h"

#include "engine/async/wait.h"
#include "engine/base/platform.h"

namespace velmora {

VELMORA_COMPONENT(ApplicationSupport);

std::string ApplicationSupport::ProductName() const {
    return "Velmora Gallery";
}

std::string ApplicationSupport::Version() const {
    return engine::Host().Version;
}

std::string ApplicationSupport::PersistentDataPath() const {
    return engine::Host().DataFolder;
}

// Chosen when the code is built: without the Android macro the answer is Linux.
RuntimePlatform ApplicationSupport::Platform() const {
#ifdef __ANDROID__
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::Linux;
#endif
}

void ApplicationSupport::OpenUrl(const std::string& url) {
    engine::LogWarning("Only the host app can open an address: {}", url);
}

void ApplicationSupport::Quit() {
    engine::LogWarning("Only the host app can quit.");
}

// The step runs before the wait, so one that answers false at once never waits for a frame.
engine::Routine ApplicationSupport::StartRoutine(std::function<bool()> step) {
    while (step())
        co_await engine::NextFrame();
}

void ApplicationSupport::OnCreate() {
    engine::HostEvents().PauseEvent.Add(this, [this](bool paused) { PauseEvent.Raise(paused); });
    engine::HostEvents().QuitEvent.Add(this, [this] { QuitEvent.Raise(); });
}

void ApplicationSupport::OnUpdate() {
    TickEvent.Raise(engine::Time::Delta());
}

} // namespace velmora
