#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},        {SDLK_MENU, Key::Menu},           {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},           {SDLK_LALT, Key::LeftAlt},
        {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},       {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},   {SDLK_SPACE, Key::Space}};
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    for (const auto& [known, key] : kKeys)
        if (known == code) return key;
    return std::nullopt;
}

void PushKey(Input& input, const SDL_KeyboardEvent& event) {
    using Kind = InputEvent::Kind;
    const auto key = KeyOf(event.keysym.sym);
    if (!key) return;
    if (event.state == SDL_PRESSED && key == Key::V && (event.keysym.mod & KMOD_CTRL) && input.IsTyping()) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        return input.Push({.kind = Kind::Text, .text = pasted.get()});
    }
    input.Push({.kind = event.state != SDL_PRESSED ? Kind::Up : event.repeat ? Kind::Repeat : Kind::Down, .key = *key});
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const std::string& title, Size shape, Size size) : m_native(std::make_unique<Native>()), m_shape(shape) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // With no display SDL falls back to a driver that shows nothing, which would look like a hang.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        throw std::runtime_error("Cannot open a window: there is no display");

    // A window too large for the display's free area becomes the largest of its own shape that it holds; the view
    // inside keeps the design's shape.
    std::optional<Size> room;
    if (SDL_Rect bounds; SDL_GetDisplayUsableBounds(0, &bounds) == 0) room = Size(bounds.w, bounds.h);
    if (room) size = FitShape(size, glm::min(size, *room));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_native->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_native->window) m_native->context = SDL_GL_CreateContext(m_native->window);
    if (!m_native->context) throw std::runtime_error(Format("OpenGL ES 3 is not available: {0}", SDL_GetError()));
    // The frame that a window manager puts around it is known once it is shown, and must fit in as well.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (room && SDL_GetWindowBordersSize(m_native->window, &top, &left, &bottom, &right) == 0) {
        const Size fitted = FitShape(size, glm::min(size, *room - Size(left + right, top + bottom)));
        if (fitted != size) SDL_SetWindowSize(m_native->window, fitted.x, fitted.y);
    }
    SDL_SetWindowMinimumSize(m_native->window, m_shape.x / 4, m_shape.y / 4);
    // The frame loop keeps the pace itself.
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() = default;

Size Window::FramebufferSize() const {
    Size size;
    SDL_GL_GetDrawableSize(m_native->window, &size.x, &size.y);
    return size;
}

Size Window::ViewSize() const { return FitShape(m_shape, FramebufferSize()); }

Size Window::ScreenSize() const { return FramebufferSize(); }

// The view keeps the shape asked for, drawn as large as the window allows, as a phone stretches a lower resolution
// over its whole screen.
void Window::SetResolution(Size size) {
    if (size.x > 0 && size.y > 0) m_shape = size;
}

Size Window::ViewOrigin() const { return (FramebufferSize() - ViewSize()) / 2; }

void Window::Present() {
    // A display that went away is noticed as events are read, which ends the program. It must be noticed before a
    // frame is sent: drawn by software, a frame sent to a connection that is gone keeps the driver busy for half a
    // minute, and a display lost during a long frame, such as one that saves, would be met there first.
    SDL_PumpEvents();
    SDL_GL_SwapWindow(m_native->window);
}

void Window::ShowLaunchColour(Vec3 colour) {
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Present();
}

Vec2 Window::ToView(int windowX, int windowY) const {
    Size size;
    SDL_GetWindowSize(m_native->window, &size.x, &size.y);
    return Vec2(windowX + 0.5f, size.y - windowY - 0.5f) / Vec2(size) * Vec2(FramebufferSize()) - Vec2(ViewOrigin());
}

void Window::KeepDisplayAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool Window::ShowRefusal(const std::string& title, const std::string& text) {
    // A program started from a desktop entry has no terminal to read, so the box is all its player sees.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    // The box does not wrap its text, and a line wider than the display would be cut at both ends.
    constexpr size_t kColumns = 60;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BreakLines(text, kColumns).c_str(), nullptr) ==
           0;
}

void Window::Poll(Input& input, float waitSeconds) {
    if (input.IsTyping() != static_cast<bool>(SDL_IsTextInputActive()))
        input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));

    // SDL reports the first finger as the left mouse button, and SIGINT and SIGTERM as a request to quit.
    using Kind = InputEvent::Kind;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: m_wantsToClose = true; break;
            case SDL_MOUSEMOTION:
                input.Push({.kind = Kind::Move, .position = ToView(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                constexpr Key kButtons[] = {Key::MouseLeft, Key::MouseMiddle, Key::MouseRight};
                if (event.button.button < SDL_BUTTON_LEFT || event.button.button > SDL_BUTTON_RIGHT) break;
                input.Push({.kind = event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                            .key = kButtons[event.button.button - SDL_BUTTON_LEFT],
                            .position = ToView(event.button.x, event.button.y)});
                break;
            }
            case SDL_MOUSEWHEEL:
                input.Push(
                    {.kind = Kind::Wheel, .position = input.Pointer(), .wheel = static_cast<float>(event.wheel.y)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: PushKey(input, event.key); break;
            case SDL_TEXTINPUT: input.Push({.kind = Kind::Text, .text = event.text.text}); break;
            case SDL_TEXTEDITING: input.Push({.kind = Kind::Composition, .text = event.edit.text}); break;
            default: break;
        }
    }
    m_minimised = SDL_GetWindowFlags(m_native->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

}  // namespace engine
