#pragma once

namespace engine {

class Window;
class World;

/// Runs the world in the window at its frame rate, asleep between frames, until either wants to quit. While the window
/// is minimised the world is paused and nothing is drawn.
void RunFrameLoop(World& world, Window& window);

}  // namespace engine
