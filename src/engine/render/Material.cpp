/*
 * Keeps a material's properties by name and boils them down to a `Look`. Loading picks the shader
 * first, since the names in a source are checked against it. `Write` is the way to every change of
 * a property and marks the look stale, and `GetLook` rebuilds it at the next request.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

QUORVI_RESOURCE(Material);

namespace {

const Shader& ReadShader(const Value& name) {
    if (const Shader* shader = Shader::Find(name.AsText())) return *shader;
    std::vector<std::string> names;
    for (const Shader& shader : Shader::All()) names.emplace_back(shader.Name());
    // Nothing is returned after this, so `Refuse` must not come back.
    name.Refuse("one of " + Join(names, ", "));
}

/// Hands each property of one section of a source to `set`.
template <class T, class Set>
void ReadSection(const Value& source, std::string_view section, const Material& material, const Set& set) {
    // A section that is left out is no error, and its properties keep their defaults.
    const Value* properties = source.Find(section);
    if (!properties) return;
    for (const auto& [name, value] : properties->AsMap()) {
        if (!material.HasProperty(name)) value.Refuse("a property of the shader, which " + name + " is not");
        T field{};
        ReadField(field, value);
        set(name, field);
    }
}

}  // namespace

Asset<Material> Material::Load(ResourceFile file) {
    const Value source = file.Decode();
    source.AllowOnly({"shader", "colors", "floats", "textures", "offsets", "scales"});
    Material material(ReadShader(source.Get("shader", Shader::kModel)), file.Name());
    const auto read = [&]<class T>(std::string_view section, T Property::*member) {
        // Sections that name the same property fill different members of one entry, so a texture
        // and its scale end up together.
        ReadSection<T>(source, section, material,
                       [&](std::string_view name, const T& value) { material.Write(name).*member = value; });
    };
    read("colors", &Property::color);
    read("floats", &Property::number);
    read("textures", &Property::texture);
    read("offsets", &Property::offset);
    read("scales", &Property::scale);
    return std::make_shared<Material>(std::move(material));
}

// Both go through `Write`, so every material starts with these two entries. At 1, `_Die_Slide`
// gives a dissolved part of 1 - 1 = 0.
Material::Material(const Shader& shader, std::string name) : m_name(std::move(name)), m_shader(&shader) {
    SetFloat("_Die_Slide", 1);
    SetColor("_rim_color", kTransparent);
}

// Null keeps the present shader. The properties stay either way, but the look depends on which of
// them the shader has, so it must be built again.
void Material::SetShader(const Shader* shader) {
    if (shader) m_shader = shader;
    m_lookStale = true;
}

Color Material::GetColor(std::string_view property) const { return Read(property).color; }
void Material::SetColor(std::string_view property, const Color& color) { Write(property).color = color; }
float Material::GetFloat(std::string_view property) const { return Read(property).number; }
void Material::SetFloat(std::string_view property, float value) { Write(property).number = value; }
Asset<Texture> Material::GetTexture(std::string_view property) const { return Read(property).texture; }
void Material::SetTexture(std::string_view property, Asset<Texture> texture) {
    Write(property).texture = std::move(texture);
}
Vec2 Material::GetTextureOffset(std::string_view property) const { return Read(property).offset; }
void Material::SetTextureOffset(std::string_view property, const Vec2& offset) { Write(property).offset = offset; }
Vec2 Material::GetTextureScale(std::string_view property) const { return Read(property).scale; }
void Material::SetTextureScale(std::string_view property, const Vec2& scale) { Write(property).scale = scale; }

const Material::Look& Material::GetLook() const {
    if (!m_lookStale) return m_look;
    // Skips values that are set but that the present shader does not have.
    const auto used = [this](std::string_view name) -> const Property& { return Read(HasProperty(name) ? name : ""); };

    // A model that burns away keeps the skin it wore, unless it was handed another.
    const Property* picture = &Read("_MainTex");
    // `_diffuse` wins over `_MainTex` when it has a texture, and `_Diffuse_map` counts only when
    // neither gave one. `_MainTex` is read even if the shader lacks it.
    if (used("_diffuse").texture) picture = &Read("_diffuse");
    if (!picture->texture && used("_Diffuse_map").texture) picture = &Read("_Diffuse_map");

    // Scale and offset come from the same property as the chosen picture. The texture pointers do
    // not own anything: the properties keep the textures alive, and replacing one marks the look
    // stale. A `_Die_Slide` of 0.25 gives 0.75 dissolved.
    m_look = {.color = used("_Color").color,
              .rim = HasProperty("_rim_color") ? GetColor("_rim_color") : kTransparent,
              .texture = picture->texture.get(),
              .noise = used("_node_9068").texture.get(),
              .ramp = used("_ramp").texture.get(),
              .uvScale = picture->scale,
              .uvOffset = picture->offset,
              .flash = Clamp01(used("_flash").number),
              .glow = Clamp01(used("_glow").number),
              .dissolved = Clamp01(HasProperty("_Die_Slide") ? 1 - GetFloat("_Die_Slide") : used("_node_2690").number)};
    m_lookStale = false;
    return m_look;
}

// A name that was never set reads as a default property. That one is shared by all materials and
// lives as long as the program, so the reference stays valid.
const Material::Property& Material::Read(std::string_view name) const {
    static const Property unset;
    const auto found = std::ranges::find(m_properties, name, &Property::name);
    return found == m_properties.end() ? unset : *found;
}

// Adds the property if it is new, whether or not the shader has it. Use the result at once: a
// change made through it after the next `GetLook` would go unnoticed.
Material::Property& Material::Write(std::string_view name) {
    m_lookStale = true;
    const auto found = std::ranges::find(m_properties, name, &Property::name);
    return found == m_properties.end() ? m_properties.emplace_back(Property{std::string(name)}) : *found;
}

}  // namespace engine
