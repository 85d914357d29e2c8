/*
 * Drives the world from the window: each pass polls input, takes the window's minimised state as
 * the pause, then either steps and presents the world or does only a paused step, and the world is
 * left once the loop ends.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace engine {

void RunFrameLoop(World& world, Window& window) {
    using Time = std::chrono::steady_clock;
    constexpr float kPausedWait = 0.5f;

    Time::time_point lastFrame = Time::now(), nextFrame = lastFrame;
    while (!window.WantsToClose() && !world.IsQuitRequested()) {
        window.Poll(world.GetInput(), world.IsPaused() ? kPausedWait : 0);
        world.SetPaused(window.IsMinimised());
        const Time::time_point now = Time::now();
        // Taken before the pause check, so time spent minimised is dropped pass by pass and does
        // not reach the first step after it as one long frame.
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        if (world.IsPaused()) {
            world.StepPaused();
            continue;
        }
        world.Step(elapsed.count());
        window.Present();

        // A late frame is not made up for, or the game would hurry after every hitch.
        nextFrame =
            std::max(nextFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / world.FrameRate(), Time::now());
        std::this_thread::sleep_until(nextFrame);
    }
    world.Leave();
}

}  // namespace engine
