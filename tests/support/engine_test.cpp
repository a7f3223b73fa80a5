/*
 * Runs the engine inside the test's process and advances it by hand, a sixtieth of a second per
 * frame. The runtime's callbacks write into the fixture's log and message list, so the fixture has
 * to outlive the runtime.
 */
#include "support/engine_test.h"

#include "engine/async/frame_loop.h"
#include "engine/scene/templates.h"

#include <chrono>
#include <cmath>
#include <thread>

extern "C" const uint32_t velmora_test_asset_pack[];

namespace velmora {

using namespace std::chrono_literals;

EngineTest::EngineTest() {
    StartRuntime();
}

void EngineTest::StartRuntime() {
    engine::Platform platform;
    platform.DataFolder = DataFolder.Path();
    platform.Version = "1.0";
    platform.SendToHost = [this](const std::string& text) { SentToHost.push_back(text); };
    platform.Log = [this](engine::LogKind kind, const std::string& line) {
        Log.Add(kind >= engine::LogKind::Error, line);
    };
    _runtime.emplace(std::move(platform));
    engine::MountAssetPack(velmora_test_asset_pack);
}

void EngineTest::Step(int frames) {
    while (frames-- > 0)
        engine::RunFrame(1.0f / 60);
}

void EngineTest::StepSeconds(float seconds) {
    // Rounds to the nearest frame: 0.4 s is 24 frames, and 0.01 s is 1.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

void EngineTest::StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        const auto start = std::chrono::steady_clock::now();
        // The limit is in real time, as worker threads do not follow the frame clock.
        if (start > deadline)
            throw std::runtime_error("The condition did not come true in time.");
        Step();
        // Leaves the processor to the threads that the condition may be waiting for.
        std::this_thread::sleep_until(start + 2ms);
    }
}

engine::SceneObject& EngineTest::Spawn(const std::string& json, engine::Transform* parent) {
    // The counter gives each call a key of its own, so two objects spawned in one test do not
    // share a template file.
    const std::string key = "spawned/" + std::to_string(++_spawned);
    engine::MountAssetFile(key + ".json", json);
    return engine::LoadTemplate(key).Clone(parent);
}

} // namespace velmora
