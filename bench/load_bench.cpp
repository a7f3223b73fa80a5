#include "host/headless_phone.h"
#include "host/messages.h"
#include "sandbox/backend/credentials.h"
#include "sandbox/backend/server.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <mutex>
#include <set>

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The pictures that the backend has served, each counted once.
class PictureLog {
public:
    sandbox::Response Intercept(const sandbox::Request& request, const sandbox::Handler& serve) {
        if (request.Target.find("/pictures/") != std::string::npos) {
            const std::lock_guard lock(_mutex);
            _pictures.insert(request.Target);
        }
        return serve(request);
    }
    size_t Count() const {
        const std::lock_guard lock(_mutex);
        return _pictures.size();
    }

private:
    mutable std::mutex _mutex;
    std::set<std::string> _pictures;
};

bool HasEvent(const std::vector<std::string>& messages, const std::string& event) {
    return std::ranges::any_of(messages, [&](const std::string& text) { return sandbox::EventName(text) == event; });
}

/// One visit to a demo gallery on a new phone, from the host's request to "GalleryReady", against the sandbox's backend
/// on loopback. Frames are the host's frames of 1/60 s, which keep to real time while transfers run; the budget of a
/// load is two frames for each distinct picture, plus 60. A long frame would show a picture decoded on the host's
/// thread.
void LoadDemoGallery(benchmark::State& state, std::string owner) {
    TemporaryFolder backendData;
    PictureLog pictures;
    sandbox::Server server(
        {.DataFolder = backendData.Path(),
         .SeedFolder = VELMORA_DEMO_FOLDER,
         .Intercept = [&](const auto& request, const auto& serve) { return pictures.Intercept(request, serve); }});
    const std::string token = server.Keys().UserToken("mika");

    int64_t frames = 0;
    double longestFrame = 0;
    for (auto _ : state) {
        TemporaryFolder phoneData;
        sandbox::HeadlessPhone phone(
            {.DataFolder = phoneData.Path(), .ChatUrl = server.ChatUrl(), .Log = [](auto, auto&) {}}, {1280, 720});
        std::vector<std::string> messages;
        const auto hasSent = [&](const std::string& event) {
            std::ranges::move(phone.Gallery().TakeMessages(), std::back_inserter(messages));
            return HasEvent(messages, event);
        };
        if (!phone.StepUntil([&] { return hasSent("Initial"); }, std::chrono::seconds(30)))
            throw std::runtime_error("The module did not start.");
        phone.Gallery().Post(sandbox::TokenMessage(token, "mika", server.Url()));

        const Clock::time_point requested = Clock::now();
        phone.Gallery().Post(sandbox::GalleryRequestMessage({.UserId = owner, .ChatKey = server.Keys().ChatKey()}));
        int64_t visitFrames = 0;
        Clock::time_point last;
        const bool isReady = phone.StepUntil(
            [&] {
                const Clock::time_point now = Clock::now();
                if (visitFrames++ > 0)
                    longestFrame =
                        std::max(longestFrame, std::chrono::duration<double, std::milli>(now - last).count());
                last = now;
                return hasSent("GalleryReady");
            },
            std::chrono::seconds(60));
        if (!isReady)
            throw std::runtime_error("The gallery did not open.");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - requested).count());
        frames += visitFrames;
    }
    const double loads = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / loads;
    state.counters["pictures"] = static_cast<double>(pictures.Count());
    state.counters["budget"] = 2.0 * static_cast<double>(pictures.Count()) + 60;
    state.counters["longest_frame_ms"] = longestFrame;
}

BENCHMARK_CAPTURE(LoadDemoGallery, Loft, std::string("mika"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(LoadDemoGallery, Salon, std::string("noor"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace
} // namespace velmora::bench
