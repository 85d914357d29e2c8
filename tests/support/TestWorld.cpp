/*
 * Sets up worlds for tests and turns YAML or compiled templates into nodes.
 */
#include "support/TestWorld.h"

#include "engine/scene/Resources.h"
#include "engine/scene/TreeBuilder.h"
#include "pipeline/build/Yaml.h"

engine::DriverSettings TestSettings(bool draw) {
    // The fixtures lie beside the content, in a folder of the same name plus "-for-tests".
    const std::string content = engine::InstalledContentFolder();
    return {.world = {.contentFolders = {content + "-for-tests", content}}, .draw = draw};
}

engine::Node& TemplateFromYaml(std::string_view yaml) {
    return engine::TreeBuilder::BuildTemplate(pipeline::ParseYaml(yaml));
}

engine::Node& SpawnTemplate(std::string_view path, engine::Node* parent) {
    const engine::Node* source = engine::TheWorld().GetResources().LoadTemplate(path);
    // Throwing here names the path instead of dereferencing null below.
    if (!source) throw std::runtime_error("There is no template " + std::string(path));
    return engine::Instantiate(*source, parent);
}
