#pragma once

#include "host/module.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace velmora::sandbox {

class App;

/// A desktop window in place of the phone's screen. Its OpenGL context is current while it lives.
class Window {
public:
    /// Whether there is a display to open a window on.
    static bool IsPossible();

    Window(const std::string& title, const Screen& screen);
    ~Window();

    Screen CurrentScreen() const;
    /// Runs frames until the window is closed.
    void Run(Module& module, App& app);

private:
    void Handle(const SDL_Event& event, Module& module, App& app);
    void HandleKey(int key, Module& module, App& app);
    void MoveFingers(Module& module, velmora_touch_phase phase, int x, int y);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _isOpen = true, _isMinimized = false, _isDamaged = false;
    /// The point between the two fingers while the mouse stands for two.
    std::optional<Point> _pinchCenter;
};

} // namespace velmora::sandbox
