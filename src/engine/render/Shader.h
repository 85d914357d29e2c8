#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// A way of drawing a surface, and the material properties that it reads. The set of shaders is fixed.
class Shader {
public:
    /// Lit and opaque: "_Color", "_MainTex", "_Diffuse_map", "_rim_color", "_glow", "_flash" (0..1), "_Die_Slide"
    /// (1 whole, 0 gone).
    static constexpr std::string_view kModel = "Quorvi/Model";
    /// Burns a model away: "_diffuse", "_node_9068" (noise), "_ramp" (the edge), "_node_2690" (0 whole, 1 gone).
    static constexpr std::string_view kDissolve = "Quorvi/Dissolve";
    /// Lit and see-through: "_Color", "_MainTex".
    static constexpr std::string_view kTransparent = "Transparent/Diffuse";
    /// Lit and opaque, without "_Color".
    static constexpr std::string_view kScenery = "Mobile/VertexLit";
    static constexpr std::string_view kSeeThroughScenery = "Mobile/Transparent/Vertex Color";
    /// Unlit and two-sided: "_Color", "_MainTex".
    static constexpr std::string_view kBlended = "Quorvi/Blended";
    static constexpr std::string_view kAdditive = "Quorvi/Additive";

    enum class Pass { Opaque, SeeThrough, Blended, Additive };

    /// None when no shader has that name.
    static const Shader* Find(std::string_view name);
    static const std::vector<Shader>& All();

    std::string_view Name() const { return m_name; }
    Pass GetPass() const { return m_pass; }
    bool HasProperty(std::string_view property) const;

private:
    Shader(std::string_view name, Pass pass, std::vector<std::string_view> properties);

    std::string_view m_name;
    Pass m_pass;
    std::vector<std::string_view> m_properties;
};

}  // namespace engine
