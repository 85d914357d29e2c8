#pragma once

#include <memory>
#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/Surface.h"

namespace engine {

/// A resizable desktop window. Its view keeps its shape, with black bars around it.
class Window : public Surface {
public:
    /// The window is the size asked for, or shrinks to fit the display. Throws one clear line when there is no display
    /// or no OpenGL ES 3.
    Window(const std::string& title, Size shape, Size size);
    ~Window() override;

    Size ViewSize() const override;
    Size ScreenSize() const override;
    void SetResolution(Size size) override;
    Size ViewOrigin() const override;
    void Present() override;
    /// Fills the window with one colour and shows it at once, as a launch screen does while the program loads.
    void ShowLaunchColour(Vec3 colour);

    /// Passes on what the player did. With a wait, sleeps until something happens or that time is over.
    void Poll(Input& input, float waitSeconds = 0);
    bool IsMinimised() const { return m_minimised; }
    /// The window was closed, or the process got SIGINT or SIGTERM.
    bool WantsToClose() const { return m_wantsToClose; }
    /// Whether the desktop may blank the display or lock while the game shows. Before a window is open, nothing.
    static void KeepDisplayAwake(bool awake);
    /// Shows why the program cannot go on in a box of its own, and waits until it is closed. Without a display it
    /// does nothing, since there is no one to see it. Whether the box was shown.
    static bool ShowRefusal(const std::string& title, const std::string& text);

private:
    struct Native;
    Size FramebufferSize() const;
    Vec2 ToView(int windowX, int windowY) const;

    std::unique_ptr<Native> m_native;
    Size m_shape;
    bool m_minimised = false, m_wantsToClose = false;
};

}  // namespace engine
