/*
 * Keeps the content folder in the engine's world, with a default until an editor sets another.
 */
#include "tools/framework/ToolDefine.h"

#include "engine/scene/World.h"

namespace CorvaneTool {

namespace {

struct Workspace {
    std::string contentFolder = "content/";
};

}  // namespace

const std::string& ToolDefine::ContentFolder() { return engine::TheWorld().Get<Workspace>().contentFolder; }

// Adds the '/' itself, so pass "data", not "data/".
void ToolDefine::SetContentFolder(const std::string& folder) {
    engine::TheWorld().Get<Workspace>().contentFolder = folder + '/';
}

}  // namespace CorvaneTool
