#pragma once

#include "velmora/gallery.h"
#include "velmora/inspect.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::sandbox {

/// Pixels from the top-left corner.
struct Point {
    float X = 0, Y = 0;

    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    Point operator*(float factor) const { return {X * factor, Y * factor}; }
};

/// The orientation follows the shape.
struct Screen {
    int Width = 1280, Height = 720;
    /// Empty for the whole screen.
    velmora_rect SafeArea{};

    Point Center() const { return {Width / 2.0f, Height / 2.0f}; }
};

/// Something that is drawn or takes touches, as it was when the module was inspected.
struct SeenObject {
    std::string Name, Path;
    velmora_rect Rect{};
    std::optional<std::string> Text, Item;

    Point Center() const { return {Rect.x + Rect.width / 2, Rect.y + Rect.height / 2}; }
    /// `name` may also be the end of a path, such as "ExitDialog/Title".
    bool IsNamed(const std::string& name) const { return ('/' + Path).ends_with('/' + name); }
};

struct ModuleOptions {
    std::filesystem::path DataFolder;
    std::string ChatUrl;
    /// Whether a keyboard that the module asks for counts as covering the screen.
    bool HasSoftKeyboard = true;
    /// Without it the log goes to standard error.
    std::function<void(velmora_log_level, const std::string&)> Log;
};

/// The gallery module behind its C interface, with the services of a phone. A refused call throws std::runtime_error.
/// An OpenGL context must be current throughout its life.
class Module {
public:
    Module(ModuleOptions options, const Screen& screen);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// Callable from any thread.
    void Post(const std::string& text);
    /// The texts sent to the host since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(_messages, {}); }

    /// Answers whether it drew.
    bool Frame(double seconds);
    void Advance(double seconds);
    void Redraw();
    void Resize(const Screen& screen);
    void Touch(int finger, velmora_touch_phase phase, Point at);
    void Type(const std::string& text);
    void Press(velmora_key key);
    void SetPaused(bool paused);
    void SurfaceLost();

    std::vector<SeenObject> Inspect() const;
    velmora_stats Stats() const;

    bool WantsKeyboard() const { return _wantsKeyboard; }
    int FrameRate() const { return _frameRate; }

private:
    ModuleOptions _options;
    std::vector<std::string> _messages;
    bool _wantsKeyboard = false;
    int _frameRate = 60;
    velmora_gallery* _gallery = nullptr;
};

} // namespace velmora::sandbox
