#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

/// A shader with values for its properties. Values outlast a change of shader, and any name may be written.
///
/// A loaded material is shared by all who use it: write only to a copy, such as `Renderer::GetMaterial` gives.
class Material {
public:
    static constexpr std::string_view kExtension = ".material";
    static Asset<Material> Load(ResourceFile file);

    explicit Material(const Shader& shader, std::string name = {});

    const std::string& Name() const { return m_name; }
    const Shader& GetShader() const { return *m_shader; }
    /// Nothing happens for none.
    void SetShader(const Shader* shader);
    /// Whether the present shader reads it.
    bool HasProperty(std::string_view property) const { return m_shader->HasProperty(property); }

    /// White until set.
    Color GetColor(std::string_view property = "_Color") const;
    void SetColor(std::string_view property, const Color& color);
    /// 0 until set, but "_Die_Slide" starts at 1.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    /// None until set, which draws as white.
    Asset<Texture> GetTexture(std::string_view property = "_MainTex") const;
    void SetTexture(std::string_view property, Asset<Texture> texture);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vec2& offset);
    Vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vec2& scale);

    /// What the present shader makes of the values.
    struct Look {
        Color color, rim = kTransparent;
        const Texture *texture = nullptr, *noise = nullptr, *ramp = nullptr;
        Vec2 uvScale{1}, uvOffset{0};
        float flash = 0, glow = 0, dissolved = 0;
    };
    const Look& GetLook() const;

private:
    friend class Renderer;

    struct Property {
        std::string name;
        Color color;
        float number = 0;
        Asset<Texture> texture;
        Vec2 offset{0}, scale{1};
    };
    const Property& Read(std::string_view name) const;
    Property& Write(std::string_view name);

    std::string m_name;
    const Shader* m_shader;
    std::vector<Property> m_properties;
    bool m_isOwnCopy = false;
    mutable Look m_look;
    mutable bool m_lookStale = true;
};

}  // namespace engine
