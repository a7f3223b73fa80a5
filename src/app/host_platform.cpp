/*
 * Turns the C structures that the host fills in into engine values, checking them on the way.
 * ToPlatform checks the configuration first, then copies its texts and fonts, and last has
 * ConnectCallbacks wrap the host's function pointers. ToScreen does the same for the size,
 * density, orientation and safe area of the screen. Both report a fault by throwing through
 * RequireArgument, so a caller gets either a complete value or none.
 */
#include "app/host_platform.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace velmora {
namespace {

// The message in ToScreen spells this number out, so the two must change together.
constexpr int kLongestSide = 16384;

// Optional texts may be null, and a std::string must not be built from a null pointer.
std::string TextOrEmpty(const char* text) {
    return text ? text : "";
}

// A kind other than Info and Warning counts as an error, so a kind added to the engine later is
// reported loudly rather than dropped.
velmora_log_level LevelOf(engine::LogKind kind) {
    switch (kind) {
    case engine::LogKind::Info: return VELMORA_LOG_INFO;
    case engine::LogKind::Warning: return VELMORA_LOG_WARNING;
    default: return VELMORA_LOG_ERROR;
    }
}

// Callbacks are optional: a null one leaves its slot in the platform as it was. The lambdas
// capture the function pointer and `user` by value, so `config` may go away afterwards, but what
// `user` points to must live as long as the platform can call.
void ConnectCallbacks(const velmora_config& config, engine::Platform& platform) {
    void* const user = config.user;
    if (const auto call = config.on_message)
        platform.SendToHost = [=](const std::string& text) { call(user, text.c_str()); };
    // Logging is the one callback with a substitute: without a host handler, lines go to stderr.
    if (const auto call = config.on_log)
        platform.Log = [=](engine::LogKind kind, const std::string& line) { call(user, LevelOf(kind), line.c_str()); };
    else
        platform.Log = [](engine::LogKind, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    if (const auto call = config.show_keyboard)
        platform.ShowKeyboard = [=](bool show) { call(user, show); };
    if (const auto call = config.is_keyboard_visible)
        platform.IsKeyboardVisible = [=] { return call(user); };
    if (const auto call = config.read_system_setting)
        platform.ReadSystemSetting = [=](const std::string& name) {
            // The value counts only if the host returns true; otherwise the engine gets nullopt,
            // which differs from a setting that is 0.
            int32_t value = 0;
            return call(user, name.c_str(), &value) ? std::optional<int>(value) : std::nullopt;
        };
    if (const auto call = config.on_frame_rate)
        platform.SetFrameRate = [=](int rate) { call(user, rate); };
    if (const auto call = config.on_orientation)
        platform.RequestOrientation = [=](engine::ScreenOrientation wanted) {
            // AutoRotation is translated by name. The other orientations are cast by number, so
            // both enums must keep the same values for them.
            const bool isFree = wanted == engine::ScreenOrientation::AutoRotation;
            call(user, isFree ? VELMORA_ORIENTATION_AUTOMATIC : static_cast<velmora_orientation>(wanted));
        };
    if (const auto call = config.read_storage_key)
        platform.ProtectedStorageKey = [=] {
            // The host writes straight into this buffer, which therefore has its full size before
            // the call. A refusal yields an empty vector instead of a key of zeros.
            std::vector<uint8_t> key(VELMORA_STORAGE_KEY_SIZE);
            if (!call(user, key.data()))
                key.clear();
            return key;
        };
}

// Flips the area vertically, clips it to the screen and falls back to the whole screen if nothing
// is left. On a 100 by 200 screen, an area with y 20 and height 170 runs from 200 - 20 - 170 = 10
// to 200 - 20 = 180.
engine::Rect SafeAreaOf(const velmora_screen& screen) {
    const velmora_rect& area = screen.safe_area;
    // One infinite or NaN term makes the sum non-finite, so a single test covers the four numbers.
    RequireArgument(std::isfinite(area.x + area.y + area.width + area.height), "The safe area is not finite.");
    const engine::Vector2 size(screen.width, screen.height);
    const engine::Vector2 min = glm::max(engine::Vector2(area.x, size.y - area.y - area.height), 0.0f);
    const engine::Vector2 max = glm::min(engine::Vector2(area.x + area.width, size.y - area.y), size);
    return min.x < max.x && min.y < max.y ? engine::Rect::FromCorners(min, max) : engine::Rect::FromCorners({}, size);
}

} // namespace

void RequireArgument(bool condition, const char* fault) {
    if (!condition)
        throw std::invalid_argument(fault);
}

engine::Platform ToPlatform(const velmora_config& config) {
    // A larger size passes, so a host may use a longer structure; a smaller one would lack fields
    // that are read below.
    RequireArgument(config.size >= sizeof config, "The size of velmora_config is not set.");
    RequireArgument(config.data_folder && *config.data_folder, "A data folder is required.");
    RequireArgument(config.fallback_fonts || config.fallback_font_count == 0, "The fallback fonts are null.");

    engine::Platform platform;
    // Made absolute now, so that a later change of the working directory does not move the folder.
    platform.DataFolder = std::filesystem::absolute(config.data_folder).lexically_normal();
    platform.Version = TextOrEmpty(config.application_version);
    platform.ChatUrl = TextOrEmpty(config.chat_url);
    for (const char* font : std::span(config.fallback_fonts, config.fallback_font_count)) {
        RequireArgument(font, "A fallback font is null.");
        platform.FallbackFonts.emplace_back(font);
    }
    ConnectCallbacks(config, platform);
    return platform;
}

engine::Screen ToScreen(const velmora_screen& screen) {
    RequireArgument(screen.size >= sizeof screen, "The size of velmora_screen is not set.");
    RequireArgument(std::min(screen.width, screen.height) >= 1 && std::max(screen.width, screen.height) <= kLongestSide,
                    "Each side of the screen must be from 1 to 16384 pixels.");
    // Zero passes and stands for an unknown density, which becomes 1 below.
    RequireArgument(std::isfinite(screen.density) && screen.density >= 0, "The density must not be negative.");
    // Checked before the cast to the engine's enum, which would accept a number outside it.
    RequireArgument(screen.orientation >= 0 && screen.orientation <= VELMORA_ORIENTATION_LANDSCAPE_RIGHT &&
                        screen.device_orientation >= 0 && screen.device_orientation <= VELMORA_ORIENTATION_FACE_DOWN,
                    "There is no such orientation.");

    // Used when the host leaves the orientation automatic: 1080 by 1920 gives portrait, while a
    // square screen counts as landscape.
    const velmora_orientation byShape =
        screen.height > screen.width ? VELMORA_ORIENTATION_PORTRAIT : VELMORA_ORIENTATION_LANDSCAPE_LEFT;
    return {
        .Width = screen.width,
        .Height = screen.height,
        .Density = screen.density > 0 ? screen.density : 1,
        .SafeArea = SafeAreaOf(screen),
        .Orientation = static_cast<engine::ScreenOrientation>(
            screen.orientation == VELMORA_ORIENTATION_AUTOMATIC ? byShape : screen.orientation),
    };
}

} // namespace velmora
