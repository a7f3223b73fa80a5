#pragma once

#include "gl/headless_gl.h"
#include "host/module.h"

#include <chrono>

namespace velmora::sandbox {

/// The module on a screen that nobody sees. Game time moves only by stepping; the network runs in real time.
class HeadlessPhone {
public:
    static constexpr int kFrameRate = 60;

    HeadlessPhone(ModuleOptions options, const Screen& screen);

    Module& Gallery() { return _module; }
    const Screen& CurrentScreen() const { return _screen; }

    /// Each frame drawn is finished before the next one, so that the step ends with the picture there.
    void Step(int frames = 1, bool draw = false);
    /// Steps without drawing until `done` holds; false when it still does not after `patience` of real time. While an
    /// answer may be on its way, game time keeps to real time, so that no time-out of the module comes early; otherwise
    /// the frames go as fast as they can.
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds patience);
    /// Lets the phone ask how many answers the module still awaits, which leaves out its streams once they flow.
    /// Without it every open transfer counts as an answer on its way, the endless stream of the chat too, which holds
    /// every frame of a visit to real time.
    void WatchAnswers(std::function<int()> awaitedAnswers) { _awaitedAnswers = std::move(awaitedAnswers); }
    /// Lets the phone ask how many jobs the module's workers still owe it, such as a picture that decodes. While there
    /// are any, game time keeps to real time too: a worker slowed by a busy machine would otherwise see the module's
    /// waits run out at once.
    void WatchWorkers(std::function<int()> pendingJobs) { _pendingJobs = std::move(pendingJobs); }
    /// Whether the frames of `StepUntil` keep to real time now.
    bool KeepsToRealTime() const;

    void Resize(const Screen& screen);
    void LoseSurface();

    std::optional<SeenObject> Find(const std::string& name);
    std::vector<SeenObject> FindAll(const std::string& name);

    void Tap(Point at);
    /// Moves a finger that is down along a straight line.
    void Slide(Point from, Point to, int frames);

    /// The current picture: RGBA8, the bottom row first.
    std::vector<uint8_t> Pixels();
    void Screenshot(const std::filesystem::path& path);

private:
    void RefreshPicture();

    Screen _screen;
    HeadlessGl _gl;
    Module _module;
    std::function<int()> _awaitedAnswers;
    std::function<int()> _pendingJobs;
    bool _isPictureStale = true;
};

} // namespace velmora::sandbox
