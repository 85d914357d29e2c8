/*
 * Changes how a unit's model looks by swapping meshes, materials, shaders and shader values on its
 * renderers. Init lists the renderers and records the skinned materials with their shaders; later
 * effects walk that list and go back to those records, so Rebind has to keep them in step when
 * armour replaces a mesh. The fade and the dissolve both swap the shader of the same materials, so
 * the one called last decides it. Weapons and wings are hung on as copies, which are not added to
 * the list at that time.
 */
#include "presentation/models/ModelControl.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "foundation/helpers/NodeSearch.h"
#include "foundation/resources/ResourceManager.h"

using engine::Asset;
using engine::Material;
using engine::Node;
using engine::Shader;
using engine::SkinnedMeshRenderer;

QUORVI_COMPONENT(ModelControl);

namespace {

constexpr std::string_view kDissolveAmount = "_node_2690", kDissolveNoise = "_node_9068", kSlideAmount = "_Die_Slide";
/// The marks that the game's own model materials carry in their names, in any letter case.
constexpr std::string_view kOwnModelMarks[] = {"Mob_", "Sum_", "Shu_", "Hero"};

/// What the piece for a slot is called within an armour set.
std::string_view GetPartsNameByType(EQUIP_DETAIL_TYPE equipType) {
    // Indexed from EDT_HELMET, so the order must match the enum's: EDT_HELMET + 2 gives "glove". A
    // type outside that range gives an empty name.
    constexpr std::string_view kNames[] = {"helmet", "armor", "glove", "boots"};
    return equipType >= EDT_HELMET && equipType <= EDT_SHOES ? kNames[equipType - EDT_HELMET] : "";
}

/// Puts a copy of the template, if there is one, in the place of what hangs there.
void Replace(engine::Handle<Node>& attached, const Node* source, Node* parent) {
    // The old copy goes even when there is no template, so an unknown name leaves the place bare.
    if (attached) attached->DestroyNow();
    if (!source || !parent) return;
    attached = &engine::Instantiate(*source, parent);
    attached->ResetLocalPose();
    attached->SetLayerOfTree(parent->GetLayer());
}

void SetAlpha(Material& material, float alpha) {
    if (material.HasProperty("_Color")) material.SetColor("_Color", material.GetColor().WithAlpha(alpha));
}

}  // namespace

void CParts::Describe(engine::Fields& fields) {
    fields.Add("m_ePartsType", m_ePartsType);
    fields.Add("m_meshParts", m_meshParts);
    fields.Add("m_objChildParts", m_objChildParts);
}

void ModelControl::Describe(engine::Fields& fields) {
    fields.Add("m_meshParts", m_meshParts);
    fields.Add("m_TexureVariations", m_TexureVariations);
    fields.Add("m_colorBody", m_colorBody);
    fields.Add("m_objShadowPlan", m_objShadowPlan);
}

// Works on the skinned renderers recorded by InitMeshRenderer and passes over empty handles. Plain
// mesh renderers are left out, so flash, fade and dissolve do not touch them.
template <class Visit>
void ModelControl::VisitSkinnedMaterials(const Visit& visit) {
    for (const stSkinnedMeshRenderer& skinned : m_listDefaultSkinnedMeshRenderer) {
        if (!skinned.m_MeshRenderer) continue;
        for (const Asset<Material>& material : skinned.m_MeshRenderer->GetMaterials()) visit(*material);
    }
}

// The renderers must be listed before the later steps, which walk those lists. On a second run the
// chosen skin and the recorded shaders are kept, while the bone and renderer lists start afresh.
void ModelControl::Init(PresentedUnit& owner) {
    m_OwnerUnit = &owner;
    InitBone();
    InitMeshRenderer();
    OnChangeGraphicOption();
    InitModelColor();
    InitModelTextureVariation();
    // A flash cut short would leave its last brightness in the materials, and OnFrame writes
    // nothing once the fader is idle, so 0 is written here.
    m_faderFlashOut.ForceEnd();
    UpdateFlashOut(0);
}

void ModelControl::OnChangeGraphicOption() {
    if (!m_OwnerUnit || m_OwnerUnit->IsDead()) return;
    // Only the game's own model materials carry these marks; the rest keep the shader they have.
    const auto isOwnModel = [](const Material& material) {
        const std::string name = engine::ToLower(material.Name());
        return std::ranges::any_of(
            kOwnModelMarks, [&name](std::string_view mark) { return engine::Contains(name, engine::ToLower(mark)); });
    };
    for (const stSkinnedMeshRenderer& skinned : m_listDefaultSkinnedMeshRenderer) {
        if (!skinned.m_MeshRenderer) continue;
        for (const Asset<Material>& material : skinned.m_MeshRenderer->GetMaterials()) {
            const Shader* shader = GetDefaultShader(*material);
            if (shader && shader != &material->GetShader() && isOwnModel(*material))
                skinned.m_MeshRenderer->GetMaterial()->SetShader(shader);
        }
    }
}

void ModelControl::InitModelColor() {
    if (m_colorBody != engine::kWhite) ChangeDefaultColor(m_colorBody);
}

void ModelControl::InitModelTextureVariation() { ChangeSkin(m_strSelectTexureVariationName); }

void ModelControl::InitMeshRenderer() {
    m_listDefaultSkinnedMeshRenderer.clear();
    m_MeshRenderers.clear();
    m_listChangeSkinMeshRenderer.clear();
    for (auto* renderer : GetNode().GetAllBelow<engine::MeshRendererBase>(engine::Search::IncludeHidden)) {
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
            // The material worn now is the one OnChangeDefaultMaterial returns to, so one put on
            // by OnChangeMaterial has to come off before Init runs again.
            m_listDefaultSkinnedMeshRenderer.push_back({skinned, skinned->GetMaterial()});
            for (const Asset<Material>& material : skinned->GetMaterials()) SetInitShader(material);
        } else {
            m_MeshRenderers.emplace_back(dynamic_cast<engine::MeshRenderer*>(renderer));
        }
        const auto takesSkins = [](const auto& material) {
            return engine::Contains(engine::ToLower(material->Name()), "mon_");
        };
        if (std::ranges::any_of(renderer->SharedMaterials(), takesSkins))
            m_listChangeSkinMeshRenderer.emplace_back(renderer);
    }
}

void ModelControl::SetInitShader(const Asset<Material>& mat) {
    // The first record stands. A second Init during a fade would otherwise take the transparent
    // shader for the normal one.
    if (std::ranges::count(m_listSaveShader, mat, &stSaveMaterialShader::mat) == 0)
        m_listSaveShader.push_back({mat, &mat->GetShader()});
}

const Shader* ModelControl::GetDefaultShader(const Material& mat) const {
    const auto saved = std::ranges::find(m_listSaveShader, &mat, [](const auto& entry) { return entry.mat.get(); });
    return saved == m_listSaveShader.end() ? nullptr : saved->shader;
}

bool ModelControl::RestoreShader(Material& mat) const {
    const Shader* shader = GetDefaultShader(mat);
    if (shader) mat.SetShader(shader);
    return shader != nullptr;
}

// SetSize(2) makes this 8, so the result cannot be handed back to SetSize to keep a size.
float ModelControl::Size() const {
    const engine::Vec3& scale = GetNode().LocalScale();
    return scale.x * scale.y * scale.z;
}

void ModelControl::SetSize(float fSize) { GetNode().SetLocalScale(engine::Vec3(fSize)); }

Node* ModelControl::GetUseBone(std::string_view strBoneName) {
    // Shots start at a bone, and must start at the same place whether the game is drawn or not.
    if (auto* animator = GetNode().Get<engine::Animator>()) animator->SettlePose();
    // A bone found once is remembered until the next Init; a name that was not found is searched
    // for again each time.
    for (Node* bone : m_templistUseBone)
        if (bone && bone->Name() == strBoneName) return bone;
    Node* bone = VelmorFuntion::FindChildTransform(&GetNode(), strBoneName);
    if (bone) m_templistUseBone.emplace_back(bone);
    return bone;
}

CParts* ModelControl::GetParts(EQUIP_DETAIL_TYPE equipType) {
    const auto found = std::ranges::find(m_meshParts, equipType, &CParts::m_ePartsType);
    return found == m_meshParts.end() ? nullptr : &*found;
}

void ModelControl::ChangeParts(std::string_view strPrefabsName, std::string_view strEffect,
                               EQUIP_DETAIL_TYPE equipType) {
    if (equipType != EDT_WEAPON && equipType != EDT_WINGS) return ChangeSkinnedMeshParts(strPrefabsName, equipType);
    ResourceManager& resources = *ResourceManager::Instance();
    const bool weapon = equipType == EDT_WEAPON;
    for (CParts& parts : m_meshParts) {
        if (parts.m_ePartsType != equipType) continue;
        if (parts.m_strPartsPrefabsName != strPrefabsName) {
            parts.m_strPartsPrefabsName = strPrefabsName;
            Replace(parts.m_objChildParts,
                    weapon ? resources.GetEquipTemplate(strPrefabsName) : resources.GetEffectTemplate(strPrefabsName),
                    parts.m_meshParts);
        }
        // Wings go into the first slot of their kind only, while a model with two weapon slots
        // shows the weapon in both.
        if (!weapon) return;
        WeaponEnchantEffect(parts, strEffect);
    }
}

void ModelControl::WeaponEnchantEffect(CParts& parts, std::string_view strEffect) {
    // The glow hangs on the weapon's copy and not on the slot, so ChangeParts puts the weapon in
    // place first. Without a weapon only the name is noted.
    parts.m_strPartsEffectName = strEffect;
    if (strEffect.empty() || !parts.m_objChildParts) return;
    const Node* source = ResourceManager::Instance()->GetEffectTemplate(strEffect);
    if (!source) engine::LogWarning("Weapon Effect [ {0} ] Not Resource", strEffect);
    Replace(parts.m_objPartsEffect, source, parts.m_objChildParts);
}

void ModelControl::ChangeSkinnedMeshParts(std::string_view strPrefabsName, EQUIP_DETAIL_TYPE equipType) {
    CParts* parts = GetParts(equipType);
    // Until Init has set the owner nothing is done and the name is not noted, so the same piece
    // can still be asked for afterwards.
    if (!parts || !m_OwnerUnit || parts->m_strPartsPrefabsName == strPrefabsName) return;
    parts->m_strPartsPrefabsName = strPrefabsName;
    const Node* pieceNode = VelmorFuntion::FindChildTransformByIncludeName(
        ResourceManager::Instance()->GetUnitTemplate(strPrefabsName), GetPartsNameByType(equipType));
    const auto* piece = pieceNode ? pieceNode->Get<SkinnedMeshRenderer>() : nullptr;
    auto* worn = parts->m_meshParts ? parts->m_meshParts->Get<SkinnedMeshRenderer>() : nullptr;
    if (piece && worn) Rebind(*worn, *piece);
}

// Puts the piece's mesh on the model's own skeleton. The template's bones belong to another node
// tree, so they are matched by name.
void ModelControl::Rebind(SkinnedMeshRenderer& worn, const SkinnedMeshRenderer& piece) {
    const auto ownBone = [this](const Node* bone) { return bone ? GetUseBone(bone->Name()) : nullptr; };
    worn.m_mesh = piece.m_mesh;
    worn.m_bones.clear();
    // A mesh refers to its bones by index, so the order is kept, and a bone this model lacks still
    // takes up its place as an empty entry.
    for (const Node* bone : piece.m_bones) worn.m_bones.emplace_back(ownBone(bone));
    worn.m_rootBone = ownBone(piece.m_rootBone);
    worn.m_localBounds = piece.m_localBounds;

    // The new materials become the normal look, or a fade would never be taken off them.
    std::erase_if(m_listSaveShader,
                  [&worn](const auto& saved) { return std::ranges::count(worn.SharedMaterials(), saved.mat); });
    // The old records had to go before this, while the renderer could still list the old
    // materials.
    worn.SetMaterials(piece.SharedMaterials());
    for (const Asset<Material>& material : worn.GetMaterials()) SetInitShader(material);
    // Without this OnChangeDefaultMaterial would put the old armour's material back on the new
    // mesh.
    for (stSkinnedMeshRenderer& skinned : m_listDefaultSkinnedMeshRenderer)
        if (skinned.m_MeshRenderer == &worn) skinned.m_Material = worn.GetMaterial();
}

void ModelControl::ChangeSkin(std::string_view strTexName) {
    if (strTexName.empty()) return;
    // Noted even when the model has no such skin; the next Init asks for it again.
    m_strSelectTexureVariationName = strTexName;
    const Asset<engine::Texture> skin = GetTextureVariations(m_strSelectTexureVariationName);
    if (!skin) return;
    for (engine::Renderer* renderer : m_listChangeSkinMeshRenderer) {
        if (!renderer) continue;
        for (const Asset<Material>& material : renderer->GetMaterials()) material->SetTexture("_MainTex", skin);
    }
}

Asset<engine::Texture> ModelControl::GetTextureVariations(std::string_view strTexName) const {
    const auto skin = std::ranges::find(m_TexureVariations, strTexName, &engine::Texture::Name);
    return skin == m_TexureVariations.end() ? nullptr : *skin;
}

void ModelControl::ChangeDefaultColor(const engine::Color& color) {
    // The alpha comes from the fade, so a tint given at visibility 0.4 is written with alpha 0.4
    // and does not make the model solid.
    const auto tint = [&](Material& material) { material.SetColor("_Color", color.WithAlpha(m_fVisibility)); };
    if (!m_listDefaultSkinnedMeshRenderer.empty()) return VisitSkinnedMaterials(tint);
    for (engine::Renderer* renderer : m_MeshRenderers) {
        if (!renderer) continue;
        for (const Asset<Material>& material : renderer->GetMaterials()) tint(*material);
    }
}

void ModelControl::OnFrame() {
    if (!m_faderFlashOut.IsDoing()) return;
    m_faderFlashOut.Update(engine::DeltaTime());
    // Also runs in the frame that ends the fader, so its last value is written and the flash does
    // not stay lit.
    UpdateFlashOut(m_faderFlashOut.GetCurValue());
}

void ModelControl::UpdateFlashOut(float fValue) {
    // Half a sine wave: 0 gives 0, 0.5 gives full light and 1 gives 0 again. The clamp removes the
    // slightly negative value that rounding can give at 1.
    const float flash = engine::Clamp01(std::sin(fValue * engine::kPi));
    VisitSkinnedMaterials([flash](Material& material) { material.SetFloat("_flash", flash); });
}

void ModelControl::OnChangeMaterial(std::string_view strMaterialName) {
    const Asset<Material> material = ResourceManager::Instance()->GetMaterial(strMaterialName);
    if (!material) return;
    for (const stSkinnedMeshRenderer& skinned : m_listDefaultSkinnedMeshRenderer)
        if (skinned.m_MeshRenderer) skinned.m_MeshRenderer->SetMaterial(material);
}

void ModelControl::OnChangeDefaultMaterial() {
    // The materials go back first, because the second pass works on what the renderers wear by
    // then.
    for (const auto& [renderer, material] : m_listDefaultSkinnedMeshRenderer)
        if (renderer && material) renderer->SetMaterial(material);
    // Dissolving alters these very materials, and a pooled unit comes back with them.
    VisitSkinnedMaterials([this](Material& material) {
        RestoreShader(material);
        material.SetFloat(kSlideAmount, 1);
        material.SetFloat(kDissolveAmount, 0);
    });
}

bool ModelControl::OnChangeDissolveShader() {
    const auto noise = GameResource<engine::Texture>::ResourceLoad("CustomShader/DissolveNoise");
    const auto ramp = GameResource<engine::Texture>::ResourceLoad("CustomShader/DissolveRamp");
    // Checked before a material is touched, so a failure leaves the model as it was.
    if (!noise || !ramp) return false;
    bool switched = false;
    VisitSkinnedMaterials([&](Material& material) {
        if (!material.HasProperty("_Diffuse_map") && !material.HasProperty("_rim_color")) return;
        // ChangeSkin writes to _MainTex, so a chosen skin is carried into the dissolve;
        // _Diffuse_map serves when _MainTex has no texture.
        const auto skin = material.GetTexture("_MainTex");
        material.SetTexture("_diffuse", skin ? skin : material.GetTexture("_Diffuse_map"));
        material.SetTexture(kDissolveNoise, noise);
        material.SetTexture("_ramp", ramp);
        material.SetShader(Shader::Find(Shader::kDissolve));
        switched = true;
    });
    return switched;
}

void ModelControl::SetDissolveShaderValue(float fVisibility) {
    VisitSkinnedMaterials([fVisibility](Material& material) {
        // Chosen for each material, and the two run in opposite directions: 0.25 is nearer to
        // whole for the dissolve but nearer to gone for the slide.
        material.SetFloat(material.GetShader().Name() == Shader::kDissolve ? kDissolveAmount : kSlideAmount,
                          fVisibility);
    });
}

void ModelControl::SetModelVisibility(float fVisibility) {
    // Kept for later tints. A value above 1 is cut to 1, which counts as fully visible; there is
    // no lower limit.
    m_fVisibility = std::min(fVisibility, 1.0f);
    VisitSkinnedMaterials([this](Material& material) {
        if (m_fVisibility < 1) {
            material.SetShader(Shader::Find(Shader::kTransparent));
        } else {
            RestoreShader(material);
        }
        // Needed at 1 as well, or the material would keep the alpha of the last fade step.
        SetAlpha(material, m_fVisibility);
    });
}
