/*
 * Offers the gallery module as plain C functions that return a status instead of throwing. Most go
 * through Call, which checks the handle and the thread, marks the gallery busy, runs the action
 * and turns exceptions into a status through Answer. One gallery can exist at a time, held in
 * `current` under a mutex. velmora_post_message takes a path of its own: it may come from another
 * thread or from inside a callback, so it checks only that the handle is current.
 */
#include "app/gallery_module.h"
#include "app/host_platform.h"
#include "app/inspection.h"
#include "engine/base/errors.h"
#include "engine/base/finally.h"
#include "engine/input/input.h"
#include "engine/render/screen_renderer.h"
#include "velmora/inspect.h"

#include <memory>
#include <mutex>
#include <thread>

/// Outlives its module, so that the callbacks of a module that is quitting still find a handle.
struct velmora_gallery {
    // Null once Close has taken the module out, while the handle itself is still current.
    std::unique_ptr<velmora::GalleryModule> Module;
    // Set where the handle is made, so the thread that calls velmora_create is the one that must
    // make the later calls, except for posting.
    const std::thread::id Thread = std::this_thread::get_id();
    // Needs no lock as long as only the owning thread reads and writes it, which is why the thread
    // is checked first.
    bool IsBusy = false;
};

namespace velmora {
namespace {

/// Guards `current` and the setting of its module, never a call into the module.
std::mutex currentMutex;
velmora_gallery* current = nullptr;
// Each thread sees its own last failure. A success does not clear it, so it means something only
// after a status other than VELMORA_OK.
thread_local std::string lastError;

velmora_status Fail(velmora_status status, const char* reason) {
    lastError = reason;
    return status;
}

template <class Action>
velmora_status Answer(Action action) noexcept {
    // The first handler that fits wins, so the particular types stand before std::exception.
    // Nothing may escape, as the callers are C and the function is noexcept.
    try {
        action();
        return VELMORA_OK;
    } catch (const std::invalid_argument& error) {
        return Fail(VELMORA_INVALID_ARGUMENT, error.what());
    } catch (const engine::InvalidOperation& error) {
        return Fail(VELMORA_INVALID_STATE, error.what());
    } catch (const std::exception& error) {
        return Fail(VELMORA_FAILED, error.what());
    } catch (...) {
        return Fail(VELMORA_FAILED, "An unknown failure.");
    }
}

/// With `currentMutex` held.
void RequireCurrent(const velmora_gallery* gallery) {
    RequireArgument(gallery, "The gallery is null.");
    // Compares addresses only, so an old handle is refused without being read.
    if (gallery != current)
        throw engine::InvalidOperation("The gallery has been destroyed.");
}

void RequireIdleOnItsThread(const velmora_gallery* gallery) {
    // The lock ends with this function, before the action runs. A callback can therefore post a
    // message, which takes the same mutex; holding it longer would deadlock.
    const std::lock_guard lock(currentMutex);
    RequireCurrent(gallery);
    if (gallery->Thread != std::this_thread::get_id())
        throw engine::InvalidOperation("The gallery belongs to the thread that created it.");
    if (gallery->IsBusy)
        throw engine::InvalidOperation("Only velmora_post_message may be called from inside a callback.");
}

template <class Action>
velmora_status Call(velmora_gallery* gallery, Action action) noexcept {
    return Answer([&] {
        RequireIdleOnItsThread(gallery);
        gallery->IsBusy = true;
        // Clears the flag also when the action throws; otherwise every later call would be refused
        // as coming from a callback.
        const engine::Finally release(gallery->Module.get(), [gallery] { gallery->IsBusy = false; });
        action(*gallery->Module);
    });
}

velmora_gallery* Open(const velmora_config& config) {
    const std::lock_guard lock(currentMutex);
    if (current)
        throw engine::InvalidOperation("A gallery module exists already; destroy it before creating another.");
    // If the module's constructor throws, `current` stays null and another attempt is possible.
    return current = new velmora_gallery{std::make_unique<GalleryModule>(config)};
}

// Takes the module out under the lock but destroys it without, so that its callbacks can still
// post. They find a current handle with no module, and the message is dropped. `current` is
// cleared last, so no new gallery can open until the old one is gone.
void Close(velmora_gallery* gallery) {
    gallery->IsBusy = true;
    std::unique_lock lock(currentMutex);
    std::unique_ptr<GalleryModule> module = std::move(gallery->Module);
    lock.unlock();
    module.reset();
    lock.lock();
    delete std::exchange(current, nullptr);
}

} // namespace
} // namespace velmora

using namespace velmora;

const char* velmora_version() {
    return VELMORA_VERSION;
}

const char* velmora_last_error() {
    return lastError.c_str();
}

velmora_status velmora_create(const velmora_config* config, const velmora_screen* screen, velmora_gallery** gallery) {
    const velmora_status opened = Answer([&] {
        RequireArgument(gallery, "There is no place for the gallery.");
        *gallery = nullptr;
        RequireArgument(config && screen, "The configuration and the screen are required.");
        *gallery = Open(*config);
    });
    if (opened != VELMORA_OK)
        return opened;
    // Starting comes after opening, outside the mutex and with the gallery busy, so callbacks
    // during the start can already post. If it fails, the gallery is closed again and the caller
    // gets null with the status of the start.
    const velmora_status started = Call(*gallery, [&](GalleryModule& module) { module.Start(*screen); });
    if (started != VELMORA_OK)
        Close(std::exchange(*gallery, nullptr));
    return started;
}

velmora_status velmora_destroy(velmora_gallery* gallery) {
    return Answer([&] {
        // Destroying null does nothing and succeeds.
        if (!gallery)
            return;
        RequireIdleOnItsThread(gallery);
        Close(gallery);
    });
}

velmora_status velmora_post_message(velmora_gallery* gallery, const char* text) {
    return Answer([&] {
        RequireArgument(text, "The text is null.");
        // Held during Post as well, so that Close cannot take the module away in the middle of it
        // from the owning thread.
        const std::lock_guard lock(currentMutex);
        RequireCurrent(gallery);
        if (gallery->Module)
            gallery->Module->Post(text);
    });
}

velmora_status velmora_frame(velmora_gallery* gallery, double seconds, bool* drew) {
    bool hasDrawn = false;
    const velmora_status status = Call(gallery, [&](GalleryModule& module) {
        module.RunFrame(seconds);
        hasDrawn = engine::DrawScreenIfChanged();
    });
    // Written also when the call fails, and then false. The pointer may be null.
    if (drew)
        *drew = hasDrawn;
    return status;
}

velmora_status velmora_advance(velmora_gallery* gallery, double seconds) {
    // Lets time pass as velmora_frame does, but draws nothing.
    return Call(gallery, [&](GalleryModule& module) { module.RunFrame(seconds); });
}

velmora_status velmora_redraw(velmora_gallery* gallery) {
    return Call(gallery, [](GalleryModule&) {
        // Without this an unchanged screen would not be drawn again. No time passes for the
        // module.
        engine::InvalidateScreen();
        engine::DrawScreenIfChanged();
    });
}

velmora_status velmora_resize(velmora_gallery* gallery, const velmora_screen* screen) {
    return Call(gallery, [&](GalleryModule& module) {
        // Checked inside Call, so a destroyed or busy gallery is reported before a null argument.
        RequireArgument(screen, "The screen is null.");
        module.Resize(*screen);
    });
}

velmora_status velmora_touch(velmora_gallery* gallery, int32_t finger, velmora_touch_phase phase, float x, float y) {
    return Call(gallery, [&](GalleryModule& module) { module.Touch(finger, phase, x, y); });
}

velmora_status velmora_type_text(velmora_gallery* gallery, const char* text) {
    return Call(gallery, [&](GalleryModule&) {
        RequireArgument(text, "The text is null.");
        engine::Global<engine::Input>().QueueText(text);
    });
}

velmora_status velmora_press_key(velmora_gallery* gallery, velmora_key key) {
    return Call(gallery, [&](GalleryModule& module) { module.PressKey(key); });
}

velmora_status velmora_set_paused(velmora_gallery* gallery, bool paused) {
    return Call(gallery, [&](GalleryModule& module) { module.SetPaused(paused); });
}

velmora_status velmora_surface_lost(velmora_gallery* gallery) {
    return Call(gallery, [](GalleryModule&) { engine::OnSurfaceLost(); });
}

velmora_status velmora_inspect(velmora_gallery* gallery, void (*visit)(void*, const velmora_object*), void* user) {
    return Call(gallery, [&](GalleryModule&) {
        RequireArgument(visit, "The visitor is null.");
        // The visitor runs while the gallery is busy, so if it calls back into a function such as
        // velmora_touch it gets VELMORA_INVALID_STATE.
        InspectObjects([&](const velmora_object& object) { visit(user, &object); });
    });
}

velmora_status velmora_read_stats(velmora_gallery* gallery, velmora_stats* stats) {
    return Call(gallery, [&](GalleryModule&) {
        // The caller sets `size` beforehand. A smaller structure is refused, because the
        // assignment below writes the full size known here and would run past its end.
        RequireArgument(stats && stats->size >= sizeof *stats, "The size of velmora_stats is not set.");
        *stats = CountResources();
    });
}
