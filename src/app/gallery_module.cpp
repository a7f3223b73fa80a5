/*
 * Connects the host's C interface to the engine: it starts the runtime, loads the first scene, and
 * turns the host's calls into frames, input and events. Calls from the host's main thread act at
 * once or queue input, while posted texts wait in a locked inbox until the engine's Receive phase.
 * Arguments are checked before they are cast to engine types.
 */
#include "app/gallery_module.h"

#include "app/host_platform.h"
#include "engine/async/frame_loop.h"
#include "engine/input/input.h"
#include "engine/render/screen_renderer.h"
#include "engine/scene/scenes.h"

#include <filesystem>

namespace velmora {
namespace {

// The C interface numbers these as the engine does.
static_assert(static_cast<int>(engine::TouchPhase::Cancelled) == VELMORA_TOUCH_CANCEL);
// These checks compare enumerators near the end of each list, so a value inserted earlier on one
// side only stops the build. The casts in Touch, PressKey and Resize rely on equal numbers.
static_assert(static_cast<int>(engine::Key::LeftControl) == VELMORA_KEY_LEFT_CONTROL);
static_assert(static_cast<int>(engine::DeviceOrientation::FaceDown) == VELMORA_ORIENTATION_FACE_DOWN);
static_assert(static_cast<int>(engine::ScreenOrientation::LandscapeRight) == VELMORA_ORIENTATION_LANDSCAPE_RIGHT);

engine::Input& Input() {
    return engine::Global<engine::Input>();
}

} // namespace

// The runtime is built before the body runs, since the body already uses the engine's host and
// phases. Being the last member, it is also destroyed first, while the inbox and its mutex still
// exist.
GalleryModule::GalleryModule(const velmora_config& config) : _runtime(ToPlatform(config)) {
    std::filesystem::create_directories(engine::Host().DataFolder);
    engine::PhaseEvent(engine::Phase::Receive).Add(this, &GalleryModule::DeliverMessages);
}

void GalleryModule::Start(const velmora_screen& screen) {
    // The size is set first, so the scene never loads against an unset screen.
    Resize(screen);
    engine::LoadScene("Bootstrap");
}

void GalleryModule::Post(std::string text) {
    const std::lock_guard lock(_inboxMutex);
    _inbox.push_back(std::move(text));
}

void GalleryModule::DeliverMessages() {
    std::vector<std::string> texts;
    {
        // The lock covers only the swap. A handler may therefore call Post without deadlock, and
        // its text waits for the next delivery.
        const std::lock_guard lock(_inboxMutex);
        texts.swap(_inbox);
    }
    for (std::string& text : texts)
        engine::HostEvents().MessageEvent.RaiseGuarded(std::move(text));
}

void GalleryModule::RunFrame(double seconds) {
    // Zero is allowed. NaN fails the first comparison and infinity the second.
    RequireArgument(seconds >= 0 && std::isfinite(seconds), "A frame's duration must be finite and not negative.");
    engine::RunFrame(static_cast<float>(seconds));
}

void GalleryModule::Resize(const velmora_screen& screen) {
    const engine::Screen next = ToScreen(screen);
    // Touches begun under the old size are cancelled before the new size is set, as their
    // positions were converted with the old height.
    if (next.Size() != engine::CurrentScreen().Size())
        Input().CancelTouches();
    // With the automatic setting, the device is taken to be held the way the screen is turned.
    const bool followsScreen = screen.device_orientation == VELMORA_ORIENTATION_AUTOMATIC;
    Input().SetDeviceOrientation(followsScreen ? static_cast<engine::DeviceOrientation>(next.Orientation)
                                               : static_cast<engine::DeviceOrientation>(screen.device_orientation));
    engine::SetScreen(next);
    // A host may have replaced its framebuffer by one of the same size.
    engine::InvalidateScreen();
}

void GalleryModule::Touch(int finger, velmora_touch_phase phase, float x, float y) {
    RequireArgument(phase >= VELMORA_TOUCH_DOWN && phase <= VELMORA_TOUCH_CANCEL, "There is no such touch phase.");
    RequireArgument(std::isfinite(x) && std::isfinite(y), "A touch's position must be finite.");
    // The vertical axis is flipped: on a screen 800 high, y = 100 becomes 700.
    Input().QueueTouch({finger, static_cast<engine::TouchPhase>(phase), {x, engine::CurrentScreen().Height - y}});
}

void GalleryModule::PressKey(velmora_key key) {
    RequireArgument(key >= VELMORA_KEY_ENTER && key <= VELMORA_KEY_LEFT_CONTROL, "There is no such key.");
    Input().QueueKey(static_cast<engine::Key>(key));
}

void GalleryModule::SetPaused(bool paused) {
    // The exchange stores the new state and returns the old one, so a repeated call raises no
    // second event.
    if (std::exchange(_isPaused, paused) == paused)
        return;
    if (paused)
        Input().CancelTouches();
    else
        engine::InvalidateScreen();
    engine::HostEvents().PauseEvent.RaiseGuarded(paused);
}

} // namespace velmora
