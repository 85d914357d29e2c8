#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"

namespace engine {

/// A step that could not be taken. The message ends with what was on screen.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverSettings {
    WorldSettings world;
    /// Draw offscreen, at `world.viewSize`. Only screenshots are drawn, so the frames between them cost nothing more.
    bool draw = false;
    DateTime wallClock{2026, 3, 2, 12, 0, 0, DateKind::Utc};
};

/// An input as the driver gave it, and the frame that it was given before.
struct RecordedInput {
    int64_t frame = 0;
    InputEvent event;
};

/// Plays a world as a person would, on a stepped clock.
///
/// A target is a node's name or the end of its path ("Popup/OK"; names between may be left out), or a text that a label
/// shows. Positions are in the 720 x 1280 design, from the centre, y up. Every touch goes through the real hit test.
class Driver {
public:
    explicit Driver(DriverSettings settings = {});
    ~Driver();

    World& GetWorld() { return *m_world; }
    /// All that was logged since the start.
    LogCapture& GetLog() { return m_log; }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Each of these throws a `DriverError` when the time is over first.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float timeout = 30);
    void WaitForScene(std::string_view name, float timeout = 30);
    Node& WaitFor(std::string_view target, float timeout = 30);
    void WaitUntilGone(std::string_view target, float timeout = 30);

    /// The active node that the target means; none when there is none.
    Node* Find(std::string_view target) const;
    /// Whether a label on screen shows a text that contains this one.
    bool Shows(std::string_view text) const;
    /// Whether a touch on the target would reach it now.
    bool CanTap(std::string_view target) const;
    /// The scene, the texts on screen and what can be tapped.
    std::string DescribeScreen() const;

    /// Waits up to `timeout` for a touch to be able to reach the target, as a player waits for a popup to settle.
    void Tap(std::string_view target, float timeout = 3);
    void Tap(const Node& node, float timeout = 3);
    void TapAt(Vec2 position);
    void Hold(std::string_view target, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Where a node is seen.
    Vec2 PositionOf(const Node& node) const;
    /// The pieces of a touch, each followed by one frame.
    void Press(Vec2 position, Key button = Key::MouseLeft);
    void MoveTo(Vec2 position);
    void Release(Key button = Key::MouseLeft);

    void Type(std::string_view text);
    void PressKey(Key key);
    /// Presses the key while another is held, as Control and A.
    void PressKey(Key held, Key key);
    void PressBack() { PressKey(Key::Escape); }
    /// Pauses the application, lets that much wall time pass, and resumes it.
    void Suspend(Duration away);
    /// Moves the wall clock, forwards or back.
    void ShiftWallClock(Duration by);

    Image Screenshot();
    void SaveScreenshot(const std::string& path);

    /// From now on, each input that this driver gives is also kept, so that a fresh world with the same seed and
    /// wall clock can be played again by it. Pauses and wall clock shifts are not kept.
    void StartRecording() { m_recording.emplace(); }
    const std::vector<RecordedInput>& Recording() const { return *m_recording; }
    /// Gives each input at its frame, and runs until the frame `end`.
    void Replay(const std::vector<RecordedInput>& inputs, int64_t end);

private:
    void Give(InputEvent event);
    [[noreturn]] void Fail(std::string_view what) const;
    Vec2 ToPixels(Vec2 position) const;
    Vec2 ReachablePosition(const std::function<std::vector<const Node*>()>& candidates, std::string_view what,
                           float timeout);

    LogCapture m_log;
    std::unique_ptr<Surface> m_surface;
    std::unique_ptr<World> m_world;
    Vec2 m_pointer;
    std::optional<std::vector<RecordedInput>> m_recording;
};

}  // namespace engine
