#include "support/fuzz_runtime.h"

#include "engine/async/frame_loop.h"
#include "engine/runtime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

namespace velmora::fuzz {

void Fail(const std::string& what) {
    std::fprintf(stderr, "Fuzz finding: %s\n", what.c_str());
    std::abort();
}

void KeepNetworkLocal() {
    // The network library sends everything through this proxy, which refuses at once, except what goes to loopback.
    for (const char* name : {"ALL_PROXY", "all_proxy", "HTTPS_PROXY", "https_proxy", "http_proxy"})
        setenv(name, "http://127.0.0.1:9", 1);
    for (const char* name : {"NO_PROXY", "no_proxy"})
        setenv(name, "127.0.0.1,localhost,::1", 1);
}

void StopAtExit(std::function<void()> stop) {
    static auto* const stops = new std::vector<std::function<void()>>;
    if (stops->empty())
        std::atexit([] {
            for (const auto& stop : *stops)
                stop();
        });
    stops->push_back(std::move(stop));
}

bool ShowsLog() {
    static const bool shows = std::getenv("VELMORA_FUZZ_LOG") != nullptr;
    return shows;
}

namespace {

struct Engine {
    Engine() {
        KeepNetworkLocal();
        // The engine outlives the harness, but its folder goes with the process.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(TheFolder(), ignored);
        });
        engine::Platform platform;
        platform.DataFolder = TheFolder();
        platform.Version = "1.0";
        platform.Log = [](engine::LogKind, const std::string& line) {
            if (ShowsLog())
                std::fprintf(stderr, "%s\n", line.c_str());
        };
        Runtime.emplace(std::move(platform));
    }

    static const std::string& TheFolder() {
        // Never destroyed, so that it is still there for the exit handler.
        static const std::string* const folder = [] {
            std::string pattern = std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX";
            if (!mkdtemp(pattern.data()))
                Fail("no temporary folder can be made");
            return new std::string(pattern);
        }();
        return *folder;
    }

    std::optional<engine::Runtime> Runtime;
};

Engine& TheEngine() {
    // Never destroyed: libFuzzer leaves through exit(), and other process-wide objects may still use it then.
    static Engine* const engine = new Engine;
    return *engine;
}

} // namespace

void StartEngine() {
    TheEngine();
}

const std::string& DataFolder() {
    TheEngine();
    return Engine::TheFolder();
}

void StepUntil(const std::function<bool()>& done, const char* what) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            Fail(std::string("waited in vain for ") + what);
        engine::RunFrame(1.0f / 60);
        std::this_thread::yield();
    }
}

} // namespace velmora::fuzz
