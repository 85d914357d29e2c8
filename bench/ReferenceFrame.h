#pragma once

namespace bench {

/// What this machine needs for a fixed 720 x 1280 frame, drawn with plain OpenGL calls in the current context: a
/// depth-tested grid of 30,000 lit triangles that fills the screen, one blended textured quad over all of it, and 300
/// blended textured quads of 64 pixels. The cost of drawing is reported as a multiple of it.
double ReferenceFrameSeconds();

/// Waits until all that was drawn is finished.
void FinishDrawing();

}  // namespace bench
