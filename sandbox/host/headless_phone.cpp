#include "host/headless_phone.h"

#include <thread>

namespace velmora::sandbox {
namespace {

constexpr double kFrameSeconds = 1.0 / HeadlessPhone::kFrameRate;

} // namespace

HeadlessPhone::HeadlessPhone(ModuleOptions options, const Screen& screen)
    : _screen(screen), _gl(screen.Width, screen.Height), _module(std::move(options), screen) {}

void HeadlessPhone::Step(int frames, bool draw) {
    for (int frame = 0; frame < frames; ++frame) {
        if (!draw)
            _module.Advance(kFrameSeconds);
        // A phone's screen has the picture once it is presented; here, once the driver has finished it.
        else if (_module.Frame(kFrameSeconds))
            _gl.Finish();
        _isPictureStale = !draw;
    }
}

bool HeadlessPhone::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    while (!done()) {
        const auto start = Clock::now();
        if (start > deadline)
            return false;
        Step();
        if (KeepsToRealTime())
            std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
        else
            // Leaves the processor to the workers that decode and write files, if they are waiting for it.
            std::this_thread::yield();
    }
    return true;
}

bool HeadlessPhone::KeepsToRealTime() const {
    if (_pendingJobs && _pendingJobs() > 0)
        return true;
    // Only the module can tell: a server cannot see a request still on its way to it, and keeps a stream that the
    // module has closed until it next writes to it.
    return _awaitedAnswers ? _awaitedAnswers() > 0 : _module.Stats().transfers > 0;
}

void HeadlessPhone::Resize(const Screen& screen) {
    _module.Resize(screen);
    _gl.Resize(screen.Width, screen.Height);
    _screen = screen;
    _isPictureStale = true;
}

void HeadlessPhone::LoseSurface() {
    _gl.LoseContext();
    _module.SurfaceLost();
    _isPictureStale = true;
}

std::optional<SeenObject> HeadlessPhone::Find(const std::string& name) {
    auto objects = FindAll(name);
    return objects.empty() ? std::nullopt : std::optional(std::move(objects.front()));
}

std::vector<SeenObject> HeadlessPhone::FindAll(const std::string& name) {
    auto objects = _module.Inspect();
    std::erase_if(objects, [&](const SeenObject& object) { return !object.IsNamed(name); });
    return objects;
}

void HeadlessPhone::Tap(Point at) {
    _module.Touch(0, VELMORA_TOUCH_DOWN, at);
    Step(2);
    _module.Touch(0, VELMORA_TOUCH_UP, at);
    Step();
}

void HeadlessPhone::Slide(Point from, Point to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        _module.Touch(0, VELMORA_TOUCH_MOVE, from + (to - from) * (static_cast<float>(frame) / frames));
        Step();
    }
}

std::vector<uint8_t> HeadlessPhone::Pixels() {
    RefreshPicture();
    return _gl.ReadPixels();
}

void HeadlessPhone::Screenshot(const std::filesystem::path& path) {
    RefreshPicture();
    _gl.SavePng(path);
}

void HeadlessPhone::RefreshPicture() {
    if (std::exchange(_isPictureStale, false))
        _module.Redraw();
}

} // namespace velmora::sandbox
