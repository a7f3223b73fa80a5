#pragma once

#include "engine/base/event.h"
#include "engine/base/screen.h"
#include "engine/log/log.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::engine {

/// What the host app gives the module. Every callback can be called as it is: the defaults do nothing.
struct Platform {
    std::string DataFolder;
    std::string Version;
    /// Empty when the host has none.
    std::string ChatUrl;
    std::vector<std::string> FallbackFonts;

    std::function<void(const std::string& text)> SendToHost = [](const std::string&) {};
    std::function<void(LogKind kind, const std::string& line)> Log = [](LogKind, const std::string&) {};
    std::function<void(bool show)> ShowKeyboard = [](bool) {};
    std::function<bool()> IsKeyboardVisible = [] { return false; };
    std::function<std::optional<int>(const std::string& name)> ReadSystemSetting = [](const std::string&) {
        return std::nullopt;
    };
    std::function<void(int framesPerSecond)> SetFrameRate = [](int) {};
    std::function<void(ScreenOrientation orientation)> RequestOrientation = [](ScreenOrientation) {};
    /// The key of protected storage; empty when the host has no key store.
    std::function<std::vector<uint8_t>()> ProtectedStorageKey = [] { return std::vector<uint8_t>(); };
    std::function<std::chrono::system_clock::time_point()> UtcNow = std::chrono::system_clock::now;
};

/// What the host app tells the module.
struct PlatformEvents {
    /// A text that the host posted, raised in the `Receive` phase of the next frame.
    Event<std::string> MessageEvent;
    Event<bool> PauseEvent;
    /// The module is about to be destroyed; everything still lives, but no frame follows.
    Event<> QuitEvent;
    Event<> ScreenChangedEvent;
};

Platform& Host();
PlatformEvents& HostEvents();

} // namespace velmora::engine
