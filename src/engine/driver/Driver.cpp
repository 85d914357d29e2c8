/*
 * Plays input into a world and steps it frame by frame. A touch on a target gathers its candidates
 * anew in each frame until one can be reached, turns that pixel into a design position and hands
 * it to `Press`, which turns it back into pixels. All input events pass through `Give`, which can
 * also record them with the clock's frame, and `Replay` sends them down the same way. A wait that
 * runs out ends in `Fail`, which adds the state of the screen to the message.
 */
#include "engine/driver/Driver.h"

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/platform/Surface.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Matches from the end of the path upwards; `names` must not be empty. For {"Popup", "OK"} and a
// node Root/Popup/Row/OK, the last name fits, Row is passed over, and Popup brings `left` from 1
// to 0.
bool HasPath(const Node& node, const std::vector<std::string>& names) {
    if (node.Name() != names.back()) return false;
    size_t left = names.size() - 1;
    for (const Node* above = node.Parent(); above && left > 0; above = above->Parent())
        left -= above->Name() == names[left - 1];
    return left == 0;
}

// A parent is added before its children, so the first match in tree order leads the list.
void CollectByPath(const std::vector<Node*>& nodes, const std::vector<std::string>& names,
                   std::vector<const Node*>& found) {
    for (const Node* node : nodes) {
        // An inactive node hides its whole branch, as its children are not visited either.
        if (!node->IsActive()) continue;
        if (HasPath(*node, names)) found.push_back(node);
        CollectByPath(node->Children(), names, found);
    }
}

/// All the nodes that a target may mean: those it names, then those that show it.
std::vector<const Node*> Candidates(const World& world, std::string_view target) {
    std::vector<const Node*> found;
    CollectByPath(world.Roots(), Split(target, '/'), found);
    // Labels come last, so a node's name wins over an equal text. The text must match in full
    // here, while `Shows` accepts a part of it.
    for (const Label* label : VisibleLabels())
        if (label->PlainText() == target) found.push_back(&label->GetNode());
    return found;
}

// The order of the nodes decides which one is touched, and null entries are skipped.
std::optional<Vec2> FirstReachablePixel(const std::vector<const Node*>& nodes) {
    for (const Node* node : nodes)
        if (auto pixel = node ? ReachablePixel(*node) : std::nullopt) return pixel;
    return std::nullopt;
}

float PixelsPerUnit(const World& world) { return static_cast<float>(world.ViewSize().y) / WidgetRoot::kDesignHeight; }

// The inverse of `ToPixels`. In a view of 1440 x 2560, with a design height of 1280, a unit is 2
// pixels, so the pixel (920, 1280) becomes (100, 0). Only the height sets the scale; a wider view
// just has more units sideways.
Vec2 ToDesign(const World& world, Vec2 pixel) { return (pixel - Vec2(world.ViewSize()) * 0.5f) / PixelsPerUnit(world); }

}  // namespace

// The surface is made before `settings.world` is moved away. It is also declared before the world,
// which is given a plain pointer to it and so must be destroyed first.
Driver::Driver(DriverSettings settings)
    : m_surface(settings.draw ? MakeOffscreenSurface(settings.world.viewSize) : nullptr) {
    settings.world.surface = m_surface.get();
    m_world = std::make_unique<World>(std::move(settings.world));
    m_world->GetClock().SetWallClock(settings.wallClock);
}

// Defined here, where the full `Surface` is included, because its `unique_ptr` needs that to
// delete it.
Driver::~Driver() = default;

void Driver::Step(int frames) {
    // Each frame gets the same length, however long it really takes to run, so that runs can be
    // repeated.
    const float seconds = 1.0f / m_world->FrameRate();
    for (int i = 0; i < frames; ++i) {
        // Asked in each frame, as a step may itself pause or resume the world. `StepPaused` is
        // given no time, so the wall clock is moved on by one frame here.
        if (m_world->IsPaused()) {
            ShiftWallClock(Duration::FromSeconds(seconds));
            m_world->StepPaused();
        } else {
            m_world->Step(seconds, false);
        }
    }
}

// Rounds up to whole frames, less a small allowance, so that a rounding error adds no frame. At 60
// frames per second, 0.11 s is 6.6 and gives 7, while a product just above 6 still gives 6.
void Driver::Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds * m_world->FrameRate() - 1e-3f))); }

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float timeout) {
    // The condition is tested before the first step, so one that holds already costs no frame, and
    // a timeout of 0 tests it just once. A timeout of 3 frames allows 3 steps and 4 tests.
    for (int framesLeft = static_cast<int>(timeout * m_world->FrameRate()); !condition(); Step())
        if (framesLeft-- <= 0) Fail(Format("Waited {0} s in vain for {1}", timeout, what));
}

void Driver::WaitForScene(std::string_view name, float timeout) {
    WaitUntil([&] { return m_world->GetScenes().IsLoaded(name); }, Format("the scene {0}", name), timeout);
}

Node& Driver::WaitFor(std::string_view target, float timeout) {
    WaitUntil([&] { return Find(target) != nullptr; }, target, timeout);
    // No frame runs between the last test and this second search, so it finds the node again.
    return *Find(target);
}

void Driver::WaitUntilGone(std::string_view target, float timeout) {
    WaitUntil([&] { return !Find(target); }, Format("{0} to go", target), timeout);
}

Node* Driver::Find(std::string_view target) const {
    const auto found = Candidates(*m_world, target);
    return found.empty() ? nullptr : const_cast<Node*>(found.front());
}

bool Driver::Shows(std::string_view text) const {
    const auto labels = VisibleLabels();
    return std::any_of(labels.begin(), labels.end(),
                       [text](const Label* label) { return Contains(label->PlainText(), text); });
}

bool Driver::CanTap(std::string_view target) const {
    return FirstReachablePixel(Candidates(*m_world, target)).has_value();
}

std::string Driver::DescribeScreen() const {
    constexpr size_t kErrorsShown = 5;
    std::string text = Format("Scene: {0}\nTexts:", m_world->GetScenes().Current());
    for (const Label* label : VisibleLabels()) text += Format(" \"{0}\"", label->PlainText());
    text += "\nCan be tapped:";
    for (const Node* node : ReachableNodes()) text += Format("\n  {0}", node->Path());
    const auto& errors = m_log.Errors();
    // Starts at the last five errors: at index 3 of 8, or at 0 of 3. Without the `min`, the
    // unsigned subtraction would wrap round when there are fewer than five.
    for (size_t i = errors.size() - std::min(errors.size(), kErrorsShown); i < errors.size(); ++i)
        text += "\nLogged: " + errors[i];
    return text;
}

void Driver::Fail(std::string_view what) const { throw DriverError(Format("{0}\n{1}", what, DescribeScreen())); }

Vec2 Driver::ToPixels(Vec2 position) const {
    return position * PixelsPerUnit(*m_world) + Vec2(m_world->ViewSize()) * 0.5f;
}

// Looks just once: it neither waits nor asks whether a touch would reach the node.
Vec2 Driver::PositionOf(const Node& node) const {
    const auto pixel = PixelOf(node);
    if (!pixel) Fail(Format("No camera sees {0}", node.Path()));
    return ToDesign(*m_world, *pixel);
}

Vec2 Driver::ReachablePosition(const std::function<std::vector<const Node*>()>& candidates, std::string_view what,
                               float timeout) {
    std::optional<Vec2> pixel;
    // The candidates are gathered anew for each test, so nodes may come and go during the wait.
    // `WaitUntil` returns only once `pixel` is set, and throws otherwise.
    WaitUntil([&] { return (pixel = FirstReachablePixel(candidates())).has_value(); },
              Format("a touch to reach {0}", what), timeout);
    return ToDesign(*m_world, *pixel);
}

void Driver::Tap(std::string_view target, float timeout) {
    TapAt(ReachablePosition([&] { return Candidates(*m_world, target); }, target, timeout));
}

void Driver::Tap(const Node& node, float timeout) {
    // The node may be destroyed while frames run, so the handle is asked again for each test.
    const Handle<const Node> target(&node);
    TapAt(ReachablePosition([&] { return std::vector{target.Get()}; }, node.Path(), timeout));
}

void Driver::TapAt(Vec2 position) {
    Press(position);
    Release();
}

void Driver::Hold(std::string_view target, float seconds) {
    Press(ReachablePosition([&] { return Candidates(*m_world, target); }, target, 3));
    Wait(seconds);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move, even for zero seconds. At 60 frames per second, 0.3 s gives 18 moves, the
    // last exactly on `to`, and the press and the release add a frame each.
    const int frames = std::max(1, static_cast<int>(seconds * m_world->FrameRate()));
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
    Release();
}

void Driver::Press(Vec2 position, Key button) {
    // Kept in pixels, since later releases and key events carry the same position.
    m_pointer = ToPixels(position);
    Give({.kind = Kind::Down, .key = button, .position = m_pointer});
    Step();
}

void Driver::MoveTo(Vec2 position) {
    m_pointer = ToPixels(position);
    Give({.kind = Kind::Move, .position = m_pointer});
    Step();
}

void Driver::Release(Key button) {
    Give({.kind = Kind::Up, .key = button, .position = m_pointer});
    Step();
}

void Driver::Give(InputEvent event) {
    // Must come before the event is moved from. The frame is the one before the step that follows,
    // which is where `Replay` has to give it again.
    if (m_recording) m_recording->push_back({m_world->GetClock().Frame(), event});
    m_world->GetInput().Push(std::move(event));
}

// The inputs must be in the order of their frames. Those with the same frame are given together,
// with no step between them.
void Driver::Replay(const std::vector<RecordedInput>& inputs, int64_t end) {
    const auto runUntil = [this](int64_t frame) {
        while (m_world->GetClock().Frame() < frame) Step();
        // Frames cannot be taken back, so a world that is already past an input, or past `end`,
        // fails.
        if (m_world->GetClock().Frame() > frame) Fail("The recording is not of this world's frames");
    };
    for (const RecordedInput& input : inputs) {
        runUntil(input.frame);
        Give(input.event);
    }
    runUntil(end);
}

void Driver::Type(std::string_view text) {
    Give({.kind = Kind::Text, .text = std::string(text)});
    Step();
}

void Driver::PressKey(Key key) {
    Give({.kind = Kind::Down, .key = key, .position = m_pointer});
    Step();
    Release(key);
}

// The key goes down and up inside the hold of the other, one event to a frame, four frames in all.
void Driver::PressKey(Key held, Key key) {
    Give({.kind = Kind::Down, .key = held, .position = m_pointer});
    Step();
    PressKey(key);
    Release(held);
}

// The clock moves while the world is paused, and one paused step runs before it resumes. The world
// is left running even if it was paused before the call.
void Driver::Suspend(Duration away) {
    m_world->SetPaused(true);
    ShiftWallClock(away);
    m_world->StepPaused();
    m_world->SetPaused(false);
    Step();
}

void Driver::ShiftWallClock(Duration by) {
    Clock& clock = m_world->GetClock();
    // The offset is passed on so that the local time keeps its distance from UTC.
    clock.SetWallClock(clock.UtcNow() + by, clock.LocalOffset());
}

Image Driver::Screenshot() {
    if (!m_surface) Fail("A screenshot needs drawing to be on");
    m_world->Draw();
    return m_surface->Capture();
}

void Driver::SaveScreenshot(const std::string& path) {
    if (!WriteFileAtomically(path, Screenshot().EncodePng())) Fail("Cannot write " + path);
}

}  // namespace engine
