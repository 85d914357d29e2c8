#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Bench.h"
#include "app/Game.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

// Starting, resting and memory are measured on programs of their own, since one process cannot see its own start or
// forget what it allocated. They run as child processes of this one, with a real window.
namespace {

constexpr engine::Size kDesignSize(720, 1280);

/// What `cmake --install` puts on a player's disk, in MiB, as a package would install it.
double InstalledMebibytes() {
    const std::filesystem::path build = std::filesystem::path(engine::ProgramFolder()).parent_path();
    const std::filesystem::path prefix = std::filesystem::temp_directory_path() / "quorvi-bench-installed";
    std::filesystem::remove_all(prefix);
    const std::string command =
        "cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "' >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cmake --install failed");
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix))
        if (entry.is_regular_file() && !entry.is_symlink()) bytes += entry.file_size();
    std::filesystem::remove_all(prefix);
    return static_cast<double>(bytes) / (1024 * 1024);
}

double MedianChildSeconds(const std::string& role, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(bench::RunChild(role).seconds);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// A bare SDL and GL program within this one: a window, one cleared frame, and out.
void EmptyWindow() {
    engine::Window window("Empty", kDesignSize, kDesignSize);
    glClearColor(0.1f, 0.1f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    glFinish();
}

struct GameProcess {
    std::string folder = std::filesystem::temp_directory_path() / ("quorvi-bench-" + std::to_string(getpid()));
    engine::Window window{"Quorvi", kDesignSize, kDesignSize};
    engine::World world{{.contentFolders = {engine::InstalledContentFolder()},
                         .dataFolder = folder,
                         .seed = 1,
                         .device = engine::Device::ThisMachine(),
                         .surface = &window,
                         .sound = false}};

    GameProcess() { StartGame(world); }
    ~GameProcess() {
        world.Quit();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void Frame() {
        window.Poll(world.GetInput());
        world.Step(1.0f / 30);
        window.Present();
        glFinish();
    }
};

/// The game as `quorvi` starts it, to its first frame.
void FirstFrame() { GameProcess().Frame(); }

/// The title shown for a while, then the window hidden as a minimised application is, in the game's own frame loop.
void Minimised() {
    GameProcess game;
    for (int frame = 0; frame < 90; ++frame) game.Frame();
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    std::thread watcher([] {
        using namespace std::chrono_literals;
        std::this_thread::sleep_for(1s);
        const auto cpuSeconds = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        };
        const double before = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(5s);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%f\n", 100 * (cpuSeconds() - before) / wall);
        std::fflush(stdout);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    engine::RunFrameLoop(game.world, game.window);
    watcher.join();
}

}  // namespace

QUORVI_BENCH_CHILD(empty, EmptyWindow);
QUORVI_BENCH_CHILD(first_frame, FirstFrame);
QUORVI_BENCH_CHILD(minimised, Minimised);

QUORVI_BENCH(Startup) {
    constexpr int kRuns = 5;
    bench::RunChild("first_frame");  // once to fill the file cache
    const double empty = MedianChildSeconds("empty", kRuns);
    bench::Report("start_vs_empty_window", MedianChildSeconds("first_frame", kRuns) / empty);
    bench::Report("minimised_cpu_percent", std::stod(bench::RunChild("minimised").output));
    bench::Report("installed_mib", InstalledMebibytes());
}
