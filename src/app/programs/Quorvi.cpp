#include <sys/mman.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <new>
#include <random>

#include "app/Game.h"
#include "app/Program.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace {

/// Address space held from the start for the box that says that the memory ran out, and given back before it is
/// shown: where the memory runs out to the last page, the box would otherwise have none to be made in. It holds no
/// memory, only room.
class RoomForTheBox {
public:
    RoomForTheBox() : m_room(mmap(nullptr, kBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {}
    RoomForTheBox(const RoomForTheBox&) = delete;
    RoomForTheBox& operator=(const RoomForTheBox&) = delete;
    ~RoomForTheBox() { GiveBack(); }

    void GiveBack() {
        if (m_room != MAP_FAILED) munmap(m_room, kBytes);
        m_room = MAP_FAILED;
    }

private:
    static constexpr size_t kBytes = size_t{16} << 20;
    void* m_room;
};

RoomForTheBox g_roomForTheBox;

/// Says that the memory ran out, in the log and in a box, and ends at once. Nothing is taken down first: the driver
/// under the window may hang or fail once an allocation of its own has failed, and the save on disk is whole as it is.
[[noreturn]] void EndForLackOfMemory() {
    g_roomForTheBox.GiveBack();
    engine::LogError("[Game] The memory ran out, so Quorvi ends");
    if (!engine::Window::ShowRefusal("Quorvi ran out of memory",
                                     "The computer had no more memory to give, so the game has ended. It is as it "
                                     "was last saved. Close other programs and start it again."))
        engine::LogError("[Game] The box that says so could not be shown");
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

// Only a fault in setting up the flags can throw past RunProgram.
int main(int count, char** arguments) {  // NOLINT(bugprone-exception-escape)
    constexpr engine::Size kDesignSize(720, 1280);
    CLI::App flags("Quorvi: steer a hero through day after day of monsters.");
    GameOptions options;
    std::string dataFolder = engine::DefaultDataFolder("quorvi").value_or("");
    engine::Size size = kDesignSize;
    flags.add_option("--data", dataFolder, "The folder for the save, preferences and log")->capture_default_str();
    AddSizeFlag(flags, size);
    AddGameFlags(flags, options);

    return RunProgram(flags, count, arguments, [&] {
        bool started = false;
        try {
            if (dataFolder.empty())
                throw std::runtime_error(
                    "No home folder is known for this user, so there is no data folder: give one "
                    "with --data FOLDER");
            engine::Window window("Quorvi", kDesignSize, size);
            // The night that the splashes begin with shows at once, while the title loads.
            constexpr engine::Vec3 kNight(11 / 255.0f, 7 / 255.0f, 24 / 255.0f);
            window.ShowLaunchColour(kNight);
            const engine::FolderLock lock(dataFolder);
            engine::OpenLogFile(dataFolder + "/quorvi.log");
            engine::World world({.contentFolders = {engine::InstalledContentFolder()},
                                 .dataFolder = dataFolder,
                                 .seed = std::random_device()(),
                                 .device = engine::Device::ThisMachine(),
                                 .surface = &window,
                                 .sound = true});
            try {
                StartGame(world, options);
                started = true;
                engine::RunFrameLoop(world, window);
            } catch (const std::bad_alloc&) {
                EndForLackOfMemory();
            }
        } catch (const std::bad_alloc&) {
            EndForLackOfMemory();
        } catch (const std::exception& error) {
            // One started from a desktop entry has no terminal; the line on standard error follows once it is closed.
            if (!started) engine::Window::ShowRefusal("Quorvi cannot start", error.what());
            throw;
        }
    });
}
