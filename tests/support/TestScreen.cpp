/*
 * Builds a live UI screen by pasting a test's YAML list into a fixed template.
 */
#include "support/TestScreen.h"

engine::Node& SpawnScreen(std::string_view children, int depth) {
    constexpr std::string_view kScreen = R"(
name: Screen{0}
layer: UI
at: [0, {1}]
WidgetRoot: {{}}
Panel: {{}}
children:
  - name: Camera
    Camera: {{orthographic: true, near: -10, far: 10, clear: Depth, layers: [UI], depth: {0}}}
    TouchCamera: {{}}
  - name: Content
    children:
      {2}
)";
    // The template indents the first line itself, so only the lines after a break need the six
    // spaces.
    const std::string indented = engine::ReplaceAll(children, "\n", "\n      ");
    return engine::Instantiate(TemplateFromYaml(engine::Format(kScreen, depth, depth * 3, indented)));
}
