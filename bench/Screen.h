#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bench {

/// A program that runs beside the bench, as a player starts it.
class Process {
public:
    /// Starts it with those arguments and environment settings (`NAME=value`) added to the bench's own.
    Process(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {});
    /// Asks it to end, and ends it outright if it does not soon.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return m_id; }
    bool IsRunning();
    /// The processor time that all its threads took so far.
    double CpuSeconds() const;
    /// The largest that its memory grew to so far.
    double PeakMiB() const;
    /// Asks it to end as a closed window does, and waits for that.
    void Quit();
    /// Ends it at once.
    void Kill();

private:
    pid_t m_id = -1;
    bool m_ended = false;
};

/// The processor time that a process takes over that many seconds, where 100 is one core kept busy.
double CpuPercentOver(const Process& process, double seconds);

/// A display server of its own, which the bench reads and touches as a player sees and touches the screen.
class Screen {
public:
    struct Color {
        int red = 0, green = 0, blue = 0;
    };

    explicit Screen(engine::Size size);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// What a program needs in its environment to open its window here.
    std::string Environment() const { return "DISPLAY=" + m_name; }

    /// Takes in what the screen shows now, and finds the window of that title on it. False when there is none.
    bool Grab(const std::string& windowTitle);
    /// Whether the grabbed window shows anything but black at its middle.
    bool ShowsAnything() const;
    /// The colour at a point of the window, in the game's 720 x 1280 design with the top left corner at 0.
    Color At(engine::Vec2 design) const;
    /// The pixels of the window, row by row, in a box about a point of the design. The box reaches that far to each
    /// side in the design.
    std::vector<Color> Box(engine::Vec2 design, engine::Vec2 reach) const;
    /// A touch at a point of the design in the grabbed window, as a finger or mouse gives it.
    void Tap(engine::Vec2 design) const;
    /// A key pressed and let go, by its name in the X keyboard's list, such as "Escape".
    void Press(const std::string& key) const;
    /// Saves the last grab.
    void Save(const std::string& path) const;

private:
    struct Native;

    /// Touches and keys go in as from the devices, through the display server's test extension.
    void Give(const std::vector<std::string>& input) const;

    std::unique_ptr<Process> m_server;
    std::unique_ptr<Native> m_native;
    std::string m_name;
};

/// Polls until the condition holds, every tenth of a second; throws, with what was awaited, after that many seconds.
void WaitFor(const std::function<bool()>& condition, const std::string& what, double seconds);

}  // namespace bench
