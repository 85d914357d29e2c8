/*
 * Runs a program as a child process and gives it a private X display whose pixels can be read and
 * whose input can be fed. A Screen owns the display server as a Process and keeps one connection
 * to it. Grab copies the screen and records where the titled window lies; At, Box, Tap and Save
 * work from that copy or place, so a successful Grab must come first. Points are given in the 720
 * x 1280 design and scaled to the window's real size. WaitFor bounds the waits for a program to
 * end.
 */
#include "Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Bench.h"
#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Image.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
constexpr engine::Vec2 kDesign(720, 1280);

}  // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
    // argv holds bare pointers into these strings, so words must be complete before the pointers
    // are taken and must outlive execv.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> settings = environment;
    m_id = fork();
    if (m_id < 0) throw std::runtime_error("cannot start " + program);
    if (m_id == 0) {
        // putenv keeps the pointer rather than a copy, so the settings must stay alive until execv
        // has passed them on.
        for (std::string& setting : settings) putenv(setting.data());
        // What the program prints is no figure; its own log stays in its data folder.
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit leaves without running the exit handlers or
        // flushing the output buffers that were copied from the bench. The constructor has
        // returned normally by then, so a failed start shows only as a program that soon stops
        // running.
        _exit(127);
    }
}

Process::~Process() {
    if (!IsRunning()) return;
    kill(m_id, SIGTERM);
    // Gives the program about 10 s (100 times 100 ms) to end by itself before SIGKILL.
    for (int i = 0; i < 100 && IsRunning(); ++i) std::this_thread::sleep_for(100ms);
    if (IsRunning()) kill(m_id, SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    if (!m_ended) waitpid(m_id, nullptr, 0);
}

bool Process::IsRunning() {
    // A successful waitpid also reaps the child, and a second one for the same id fails. Without
    // m_ended the next call would therefore report an ended program as running.
    if (!m_ended && waitpid(m_id, nullptr, WNOHANG) == m_id) m_ended = true;
    return !m_ended;
}

double Process::CpuSeconds() const {
    std::ifstream file("/proc/" + std::to_string(m_id) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces; the fields after it are numbers. Times in user and in system mode are the
    // 12th and 13th of those.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == stat.npos) throw std::runtime_error("process " + std::to_string(m_id) + " is gone");
    // Skips the bracket and the space after it. The times are in clock ticks: 250 user and 50
    // system at 100 ticks a second make 3 s.
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Process::PeakMiB() const { return PeakMemoryMiB("/proc/" + std::to_string(m_id) + "/status"); }

// A program that has ended and been waited for is not signalled again: its number may since belong to another.
void Process::Quit() {
    // The window system's request to close comes to the game as a quit, as this does.
    if (IsRunning()) kill(m_id, SIGTERM);
    // If this throws after 30 s the program still runs, and the destructor then has to end it.
    WaitFor([this] { return !IsRunning(); }, "the program to quit", 30);
}

void Process::Kill() {
    if (IsRunning()) kill(m_id, SIGKILL);
    WaitFor([this] { return !IsRunning(); }, "the program to end", 10);
}

double CpuPercentOver(const Process& process, double seconds) {
    const double before = process.CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double after = process.CpuSeconds();
    // Divides by the time that really passed, since a sleep may overrun. Half a second of
    // processor time over 2 s gives 25, and two busy cores give 200.
    return 100 * (after - before) / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void WaitFor(const std::function<bool()>& condition, const std::string& what, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so it is called at least once, and one that
    // already holds returns without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error(engine::Format("waited {0} s in vain for {1}", seconds, what));
        std::this_thread::sleep_for(100ms);
    }
}

struct Screen::Native {
    Display* display = nullptr;
    /// The window's place on the screen.
    engine::Vec2 origin, size;
    engine::Size screen;
    std::vector<uint8_t> pixels;  // blue, green, red and a pad byte for each, the top row first

    Color Pixel(int x, int y) const {
        // Nothing is checked here: x and y must lie on the screen and a Grab must have filled the
        // pixels. On a screen 800 wide, (10, 2) starts at byte 4 * (2 * 800 + 10) = 6440.
        const uint8_t* pixel = &pixels[4 * (static_cast<size_t>(y) * screen.x + x)];
        return {pixel[2], pixel[1], pixel[0]};
    }
};

Screen::Screen(engine::Size size) : m_native(std::make_unique<Native>()) {
    int number[2];
    if (pipe(number) != 0) throw std::runtime_error("cannot make a pipe");
    // With -displayfd the server picks a free display number and writes it to the pipe once it
    // accepts connections, so reading it also waits for the server to be ready.
    m_server = std::make_unique<Process>(
        "/usr/bin/Xvfb",
        std::vector<std::string>{"-displayfd", std::to_string(number[1]), "-screen", "0",
                                 engine::Format("{0}x{1}x24", size.x, size.y), "-br", "-nolisten", "tcp", "-noreset"});
    // The bench's copy of the writing end must go, or the read below would never see the end of
    // the pipe if the server died.
    close(number[1]);
    std::string text;
    char buffer[32];
    for (ssize_t count; (count = read(number[0], buffer, sizeof buffer)) > 0 && !text.ends_with('\n');)
        text.append(buffer, count);
    close(number[0]);
    if (text.empty()) throw std::runtime_error("the display server did not start (is Xvfb there?)");
    m_name = ":" + text.substr(0, text.find('\n'));
    m_native->display = XOpenDisplay(m_name.c_str());
    if (!m_native->display) throw std::runtime_error("cannot open display " + m_name);
    // The programs started later must not inherit the bench's connection.
    fcntl(ConnectionNumber(m_native->display), F_SETFD, FD_CLOEXEC);
    m_native->screen = size;
}

Screen::~Screen() {
    // Runs before the members are destroyed, so the connection closes while the server still
    // lives.
    if (m_native->display) XCloseDisplay(m_native->display);
}

bool Screen::Grab(const std::string& windowTitle) {
    Display* display = m_native->display;
    const Window root = DefaultRootWindow(display);
    Window parent = 0, *children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, root, &parent, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            XWindowAttributes attributes{};
            // Only direct children of the root are searched, so the attributes' position is
            // already a position on the screen. A window that is not yet mapped does not count.
            if (XFetchName(display, children[i], &name) && name && windowTitle == name &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
                m_native->origin = {attributes.x, attributes.y};
                m_native->size = {attributes.width, attributes.height};
                found = true;
            }
            if (name) XFree(name);
        }
        if (children) XFree(children);
    }
    const engine::Size screen = m_native->screen;
    // The whole screen is copied even when no window was found, so Save can still show what was
    // there; origin and size then keep their earlier values.
    XImage* image = XGetImage(display, root, 0, 0, screen.x, screen.y, AllPlanes, ZPixmap);
    if (!image) return false;
    m_native->pixels.resize(size_t{4} * screen.x * screen.y);
    for (int y = 0; y < screen.y; ++y)
        for (int x = 0; x < screen.x; ++x) {
            // XGetPixel hides the server's byte order and row padding. A value of 0x336699 is
            // stored as 0x99, 0x66, 0x33.
            const unsigned long pixel = XGetPixel(image, x, y);
            uint8_t* to = &m_native->pixels[4 * (static_cast<size_t>(y) * screen.x + x)];
            to[0] = pixel & 0xff;
            to[1] = (pixel >> 8) & 0xff;
            to[2] = (pixel >> 16) & 0xff;
        }
    XDestroyImage(image);
    return found;
}

bool Screen::ShowsAnything() const {
    // The window lies in the middle of the screen, which is black around it.
    Display* display = m_native->display;
    constexpr int kPatch = 16;
    // Reads a fresh patch from the server, not the last Grab. On an 800 x 1400 screen it starts at
    // (392, 692).
    const engine::Size corner = m_native->screen / 2 - kPatch / 2;
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), corner.x, corner.y, kPatch, kPatch, AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int y = 0; y < kPatch && !lit; ++y)
        for (int x = 0; x < kPatch && !lit; ++x) lit = (XGetPixel(image, x, y) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
}

Screen::Color Screen::At(engine::Vec2 design) const {
    const engine::Vec2 point = m_native->origin + design / kDesign * m_native->size;
    // The design's far edge falls one pixel past the window, which may be off the screen, hence
    // the clamp. With origin (40, 60) and size 360 x 640, design point (360, 640) becomes pixel
    // (220, 380).
    const engine::Size pixel = glm::clamp(engine::Size(point), engine::Size(0), m_native->screen - 1);
    return m_native->Pixel(pixel.x, pixel.y);
}

std::vector<Screen::Color> Screen::Box(engine::Vec2 design, engine::Vec2 reach) const {
    const engine::Vec2 scale = m_native->size / kDesign;
    const engine::Vec2 centre = m_native->origin + design * scale;
    // Both ends are included: a reach of 10 at half scale about a whole pixel gives 11 pixels a
    // row. The box is cut at the screen's edges, and one wholly outside gives an empty list.
    const engine::Size low = glm::max(engine::Size(centre - reach * scale), engine::Size(0));
    const engine::Size high = glm::min(engine::Size(centre + reach * scale), m_native->screen - 1);
    std::vector<Color> pixels;
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) pixels.push_back(m_native->Pixel(x, y));
    return pixels;
}

void Screen::Tap(engine::Vec2 design) const {
    // Uses the window's place from the last Grab, so a window that has moved since must be grabbed
    // again.
    const engine::Size point(m_native->origin + design / kDesign * m_native->size);
    Give({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"});
}

void Screen::Press(const std::string& key) const { Give({"key", key}); }

void Screen::Give(const std::vector<std::string>& input) const {
    Process giver("/usr/bin/xdotool", input, {Environment()});
    // Returns only once xdotool has ended, so successive inputs keep their order.
    WaitFor([&giver] { return !giver.IsRunning(); }, "the input to be given", 10);
}

void Screen::Save(const std::string& path) const {
    const engine::Size screen = m_native->screen;
    engine::Image image(screen.x, screen.y);
    for (int y = 0; y < screen.y; ++y)
        for (int x = 0; x < screen.x; ++x) {
            const Color color = m_native->Pixel(x, y);
            uint8_t* to = image.At(x, y);
            to[0] = color.red;
            to[1] = color.green;
            to[2] = color.blue;
            to[3] = 255;
        }
    engine::WriteFileAtomically(path, image.EncodePng());
}

}  // namespace bench
