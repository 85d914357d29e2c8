#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/CommDefine.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/math/Fader.h"
#include "presentation/PresentedUnit.h"

/// One equipment slot of a model.
struct CParts {
    void Describe(engine::Fields& fields);

    EQUIP_DETAIL_TYPE m_ePartsType = EDT_NONE;
    /// For armour the node whose skinned mesh is replaced; for a weapon or wings the node that carries them.
    engine::Handle<engine::Node> m_meshParts;
    /// What the slot shows now.
    std::string m_strPartsPrefabsName, m_strPartsEffectName;
    engine::Handle<engine::Node> m_objChildParts, m_objPartsEffect;
};

/// The looks of a unit's model: equipment, skin, tint, hit flash, dissolve and fade. It also finds bones.
class ModelControl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Records the model's renderers and materials as its normal look.
    void Init(PresentedUnit& owner);
    /// None when the model has no such bone.
    engine::Node* GetUseBone(std::string_view strBoneName);

    /// Shows a piece of equipment in its slot. `strEffect` is a weapon's glow; an empty one keeps the old glow.
    void ChangeParts(std::string_view strPrefabsName, std::string_view strEffect, EQUIP_DETAIL_TYPE equipType);
    /// The first slot of that kind; none when there is none.
    CParts* GetParts(EQUIP_DETAIL_TYPE equipType);

    /// The model's local scale on the three axes multiplied; set, the same scale on all three.
    float Size() const;
    void SetSize(float fSize);

    void ChangeSkin(std::string_view strTexName);
    /// The colour's alpha is not used.
    void ChangeDefaultColor(const engine::Color& color);
    /// Lights the model up and lets it dim again within that time.
    void StartFlashOut(float fTime) { m_faderFlashOut.Start(0, 1, fTime); }

    /// Gives every skinned renderer the named material, if there is one.
    void OnChangeMaterial(std::string_view strMaterialName);
    /// Back to the normal materials, whole and undissolved. Skin and tint stay.
    void OnChangeDefaultMaterial();

    /// False when the model cannot take the dissolve shader.
    bool OnChangeDissolveShader();
    /// With the dissolve shader 0 is whole and 1 is gone; with any other it is the reverse.
    void SetDissolveShaderValue(float fVisibility);
    /// Fades the model; 1 restores its shaders.
    void SetModelVisibility(float fVisibility);

    engine::Handle<engine::Node> m_objShadowPlan;

private:
    struct stSkinnedMeshRenderer {
        engine::Handle<engine::SkinnedMeshRenderer> m_MeshRenderer;
        engine::Asset<engine::Material> m_Material;
    };
    struct stSaveMaterialShader {
        engine::Asset<engine::Material> mat;
        const engine::Shader* shader;
    };

    void OnFrame() override;

    void InitBone() { m_templistUseBone.clear(); }
    void InitMeshRenderer();
    /// Puts the recorded shaders back on the game's own model materials, unless the unit is dead.
    void OnChangeGraphicOption();
    void InitModelColor();
    /// Gives the model again the skin chosen before.
    void InitModelTextureVariation();
    void SetInitShader(const engine::Asset<engine::Material>& mat);
    /// The shader recorded for the material; none when none was.
    const engine::Shader* GetDefaultShader(const engine::Material& mat) const;
    /// Gives the material the shader recorded for it; false when none was.
    bool RestoreShader(engine::Material& mat) const;
    /// None when there is no skin of that name.
    engine::Asset<engine::Texture> GetTextureVariations(std::string_view strTexName) const;
    template <class Visit>
    void VisitSkinnedMaterials(const Visit& visit);
    void UpdateFlashOut(float fValue);

    void ChangeSkinnedMeshParts(std::string_view strPrefabsName, EQUIP_DETAIL_TYPE equipType);
    void Rebind(engine::SkinnedMeshRenderer& worn, const engine::SkinnedMeshRenderer& piece);
    static void WeaponEnchantEffect(CParts& parts, std::string_view strEffect);

    std::vector<CParts> m_meshParts;
    std::vector<engine::Asset<engine::Texture>> m_TexureVariations;
    engine::Color m_colorBody;

    engine::Handle<PresentedUnit> m_OwnerUnit;
    std::vector<engine::Handle<engine::Node>> m_templistUseBone;
    std::vector<stSkinnedMeshRenderer> m_listDefaultSkinnedMeshRenderer;
    std::vector<engine::Handle<engine::MeshRenderer>> m_MeshRenderers;
    /// The renderers that take skins.
    std::vector<engine::Handle<engine::Renderer>> m_listChangeSkinMeshRenderer;
    std::vector<stSaveMaterialShader> m_listSaveShader;
    std::string m_strSelectTexureVariationName;
    float m_fVisibility = 1;
    Fader m_faderFlashOut;
};
