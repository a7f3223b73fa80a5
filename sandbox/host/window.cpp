/*
 * Shows the module in an SDL window with an OpenGL ES 3.0 context and turns mouse, keyboard and
 * window events into the module's input. Run repeats one cycle until the window is closed: handle
 * the waiting events, run a frame, show it if something was painted, let the app update, then
 * sleep. The event handlers talk to Run through the flags for open, minimized and damaged. The
 * module is given sizes and touches in pixels of the drawable, while SDL reports the mouse in
 * window units.
 */
#include "host/window.h"

#include "host/app.h"

#include <SDL.h>

#include <chrono>
#include <map>
#include <thread>

namespace velmora::sandbox {
namespace {

/// How far from the mouse each of two fingers comes down.
constexpr Point kFingerOffset{120, 0};

// Keys that are not listed are ignored on key-down; the characters they produce arrive separately
// as SDL_TEXTINPUT.
const std::map<SDL_Keycode, velmora_key> kKeys{
    {SDLK_RETURN, VELMORA_KEY_ENTER},        {SDLK_KP_ENTER, VELMORA_KEY_ENTER},
    {SDLK_BACKSPACE, VELMORA_KEY_BACKSPACE}, {SDLK_DELETE, VELMORA_KEY_DELETE},
    {SDLK_LEFT, VELMORA_KEY_LEFT},           {SDLK_RIGHT, VELMORA_KEY_RIGHT},
    {SDLK_HOME, VELMORA_KEY_HOME},           {SDLK_END, VELMORA_KEY_END},
    {SDLK_ESCAPE, VELMORA_KEY_ESCAPE},       {SDLK_LSHIFT, VELMORA_KEY_LEFT_SHIFT},
    {SDLK_LCTRL, VELMORA_KEY_LEFT_CONTROL}};

// Call it straight after the SDL call it checks, as SDL_GetError tells of the latest error.
void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

} // namespace

bool Window::IsPossible() {
    // A variable that is set but empty counts as not set.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

Window::Window(const std::string& title, const Screen& screen)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Require(SDL_Init(SDL_INIT_VIDEO) == 0);
    // SDL reads these attributes when the window and the context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.Width,
                                   screen.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    Require(_window != nullptr);
    _context.reset(SDL_GL_CreateContext(_window.get()));
    Require(_context != nullptr);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // The context goes before its window, and both before SDL_Quit. Left to the members' own
    // destructors, they would be released only after SDL_Quit.
    _context.reset();
    _window.reset();
    SDL_Quit();
}

Screen Window::CurrentScreen() const {
    Screen screen;
    // The size in pixels, which on a high-density display is larger than the window size that
    // SDL_GetWindowSize gives.
    SDL_GL_GetDrawableSize(_window.get(), &screen.Width, &screen.Height);
    return screen;
}

void Window::Run(Module& module, App& app) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    for (auto previous = Clock::now(); _isOpen;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, module, app);

        const auto now = Clock::now();
        // The clock moves on even while minimized, so the first frame after a restore gets the
        // time of one cycle and not of the whole pause.
        const double elapsed = Seconds(now - std::exchange(previous, now)).count();
        if (!_isMinimized) {
            const bool drew = module.Frame(elapsed);
            // A frame that changes nothing draws nothing, so an exposed window needs an explicit
            // redraw. Buffers are swapped only after painting, since the back buffer's content is
            // undefined after a swap.
            if (_isDamaged && !drew)
                module.Redraw();
            if (std::exchange(_isDamaged, false) || drew)
                SDL_GL_SwapWindow(_window.get());
            app.Update();
        }
        // A little short of the period, so that the display sets the pace where it can.
        std::this_thread::sleep_until(now + Seconds(0.95 / module.FrameRate()));
    }
}

void Window::Handle(const SDL_Event& event, Module& module, App& app) {
    switch (event.type) {
    case SDL_QUIT: _isOpen = false; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            MoveFingers(module, event.button.state == SDL_PRESSED ? VELMORA_TOUCH_DOWN : VELMORA_TOUCH_UP,
                        event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            MoveFingers(module, VELMORA_TOUCH_MOVE, event.motion.x, event.motion.y);
        break;
    case SDL_TEXTINPUT: module.Type(event.text.text); break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym.sym, module, app); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: module.Resize(CurrentScreen()); break;
        case SDL_WINDOWEVENT_EXPOSED: _isDamaged = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Restoring and maximizing both end the minimized state.
            _isMinimized = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            module.SetPaused(_isMinimized);
            break;
        }
        break;
    }
}

void Window::HandleKey(int key, Module& module, App& app) {
    if (key == SDLK_F2) {
        int width, height;
        // Window units are right here, because SDL_SetWindowSize takes the same ones. The module
        // learns of the turn from the size event that follows.
        SDL_GetWindowSize(_window.get(), &width, &height);
        SDL_SetWindowSize(_window.get(), height, width);
    } else if (key == SDLK_F3 && app.IsGalleryShown()) {
        app.OpenNextVisit();
    } else if (kKeys.contains(key)) {
        module.Press(kKeys.at(key));
    }
}

void Window::MoveFingers(Module& module, velmora_touch_phase phase, int x, int y) {
    int width;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A window 800 wide with a drawable 1600 wide gives 2, so a mouse at x 100 touches at 200.
    const float pixelsPerPoint = static_cast<float>(CurrentScreen().Width) / width;
    const Point mouse{x * pixelsPerPoint, y * pixelsPerPoint};

    // Ctrl counts only at the press. The choice then holds for the whole drag, so the fingers that
    // came down are the ones that move and lift.
    if (phase == VELMORA_TOUCH_DOWN)
        _pinchCenter = SDL_GetModState() & KMOD_CTRL ? std::optional(mouse) : std::nullopt;
    if (!_pinchCenter) {
        module.Touch(0, phase, mouse);
        return;
    }
    // The fingers mirror each other about the centre. Pressed at (500, 400) they land at x 620 and
    // 380; with the mouse moved to x 530 the arm is 150 and they are at 650 and 350, which spreads
    // them from 240 to 300.
    const Point arm = mouse - *_pinchCenter + kFingerOffset;
    module.Touch(0, phase, *_pinchCenter + arm);
    module.Touch(1, phase, *_pinchCenter - arm);
}

} // namespace velmora::sandbox
