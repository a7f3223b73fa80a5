/*
 * Starts a loopback demo backend and a headless phone that opens one owner's gallery, then draws
 * frames until the picture rests. The constructor waits for the module's first event before it
 * posts the token and then the gallery request, and returns only after the gallery reports ready,
 * so a finished room can be drawn at once.
 */
#include "support/demo_room.h"

#include "host/messages.h"
#include "sandbox/backend/credentials.h"

#include <algorithm>

namespace velmora::bench {
namespace {

bool HasSent(sandbox::HeadlessPhone& phone, const std::string& event) {
    return std::ranges::any_of(phone.Gallery().TakeMessages(),
                               [&](const std::string& text) { return sandbox::EventName(text) == event; });
}

} // namespace

DemoBackend::DemoBackend() : _server({.DataFolder = _data.Path(), .SeedFolder = VELMORA_DEMO_FOLDER}) {}

DemoRoom::DemoRoom(sandbox::Server& backend, const std::string& owner)
    : _phone({.DataFolder = _data.Path(), .ChatUrl = backend.ChatUrl(), .Log = [](auto, auto&) {}}, Size) {
    if (!_phone.StepUntil([&] { return HasSent(_phone, "Initial"); }, std::chrono::seconds(30)))
        throw std::runtime_error("The module did not start.");
    _phone.Gallery().Post(sandbox::TokenMessage(backend.Keys().UserToken(owner), owner, backend.Url()));
    _phone.Gallery().Post(sandbox::GalleryRequestMessage({.UserId = owner, .ChatKey = backend.Keys().ChatKey()}));
    if (!_phone.StepUntil([&] { return HasSent(_phone, "GalleryReady"); }, std::chrono::seconds(60)))
        throw std::runtime_error("The gallery did not open.");
}

bool DemoRoom::Settle() {
    // Any changed frame sets the count back to 0, so the 30 still frames must be consecutive.
    // Stillness from frame 570 on just succeeds, at frame 599; from 571 on it gives 29 and false.
    for (int frame = 0, unchanged = 0; frame < 600; ++frame) {
        unchanged = _phone.Gallery().Frame(1.0 / sandbox::HeadlessPhone::kFrameRate) ? 0 : unchanged + 1;
        if (unchanged == 30)
            return true;
    }
    return false;
}

} // namespace velmora::bench
