/*
 * Holds a fixed table of shaders and answers lookups in it by name. The table is built once, on
 * the first call that needs it, and is never changed afterwards, so a pointer into it stays good
 * until the program ends.
 */
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {

// The name and the properties are kept as views, not copies, so their text must outlive the
// shader; the table passes only constants and literals.
Shader::Shader(std::string_view name, Pass pass, std::vector<std::string_view> properties)
    : m_name(name), m_pass(pass), m_properties(std::move(properties)) {}

const std::vector<Shader>& Shader::All() {
    static const std::vector<Shader> shaders{
        {kModel, Pass::Opaque, {"_Color", "_MainTex", "_Diffuse_map", "_rim_color", "_glow", "_flash", "_Die_Slide"}},
        {kDissolve, Pass::Opaque, {"_Color", "_glow", "_diffuse", "_node_9068", "_ramp", "_node_2690"}},
        {kTransparent, Pass::SeeThrough, {"_Color", "_MainTex", "_glow"}},
        {kScenery, Pass::Opaque, {"_MainTex", "_glow"}},
        {kSeeThroughScenery, Pass::SeeThrough, {"_Color", "_MainTex", "_glow"}},
        {kBlended, Pass::Blended, {"_Color", "_MainTex"}},
        {kAdditive, Pass::Additive, {"_Color", "_MainTex"}}};
    return shaders;
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &Shader::Name);
    return found == All().end() ? nullptr : &*found;
}

bool Shader::HasProperty(std::string_view property) const {
    return std::ranges::find(m_properties, property) != m_properties.end();
}

}  // namespace engine
