#pragma once

#include "engine/runtime.h"
#include "velmora/gallery.h"

#include <mutex>
#include <string>
#include <vector>

namespace velmora {

/// The running module: what a `velmora_gallery` handle stands for. Only `Post` may be called from another thread.
class GalleryModule final : public engine::Object {
public:
    explicit GalleryModule(const velmora_config& config);

    /// Loads the start-up scene. Apart from the constructor, so that the host has its handle before any callback.
    void Start(const velmora_screen& screen);

    void Post(std::string text);
    void RunFrame(double seconds);
    void Resize(const velmora_screen& screen);
    void Touch(int finger, velmora_touch_phase phase, float x, float y);
    void PressKey(velmora_key key);
    void SetPaused(bool paused);

private:
    void DeliverMessages();

    std::mutex _inboxMutex;
    std::vector<std::string> _inbox;
    bool _isPaused = false;
    engine::Runtime _runtime;
};

} // namespace velmora
