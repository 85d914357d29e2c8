/*
 * Checks that the resources named in the data tables exist. The tables are loaded first; then
 * Missing decides for each name, by the field it stands in, what it has to be. A name without its
 * resource is recorded as a finding, and the walk goes on to the next.
 */
#include "data/records/Records.h"
#include "engine/widgets/Atlas.h"
#include "foundation/resources/ResourceManager.h"
#include "pipeline/build/Step.h"
#include "pipeline/tables/RowChecks.h"

namespace pipeline {
namespace {

bool IsEffect(const std::string& name) { return ResourceManager::Instance()->GetEffectTemplate(name) != nullptr; }

bool IsIcon(const rtData& row, const std::string& name) {
    // Icons of equipment are sought in an atlas of their own. A buff such as "Burn" needs
    // "Burn_on" and "Burn_off" but no plain "Burn", while a player skill needs the plain sprite
    // and one with "_b". Without the atlas, every sprite counts as missing.
    const auto atlas = ResourceManager::Instance()->GetAtlas(row.As<rtDataEquip>() ? "Item_Grade" : "Game");
    const auto has = [&](const char* suffix) { return atlas && atlas->Find(name + suffix); };
    if (row.As<rtDataBuff>()) return has("_on") && has("_off");
    return has("") && (!row.As<rtDataPlayerSkill>() || has("_b"));
}

bool IsModel(const rtData& row, const std::string& name) {
    // The same field names different resources: an effect for wings, an equip template for
    // weapons, and a unit template for all other rows.
    const rtDataEquip* equip = row.As<rtDataEquip>();
    if (equip && equip->m_equipDetailType == EDT_WINGS) return IsEffect(name);
    if (equip && equip->m_equipDetailType == EDT_WEAPON) return ResourceManager::Instance()->GetEquipTemplate(name);
    return ResourceManager::Instance()->GetUnitTemplate(name);
}

/// What the name should be and is not; empty when it is sound or names no resource.
std::string_view Missing(const rtData& row, std::string_view field, const std::string& name) {
    ResourceManager& resources = *ResourceManager::Instance();
    if (field == "m_strTemplate") return IsModel(row, name) ? "" : "a model";
    if (field == "m_strLevelXmlFile") return resources.GetInfo(name) ? "" : "a level";
    if (field == "m_strMaterialName") return resources.GetMaterial(name) ? "" : "a material";
    // Must come before the test for "IconName", which this field's name also ends with; it names a
    // texture and not a sprite.
    if (field == "m_MiniGameIconName") return resources.GetTexture(name) ? "" : "a texture";
    if (field.ends_with("IconName")) return IsIcon(row, name) ? "" : "a sprite";
    if (field.ends_with("Effect") || field.ends_with("EffectName")) return IsEffect(name) ? "" : "an effect";
    return {};
}

void CheckResourceNames(Findings& findings) {
    CorvaneDataManager::LoadTemplateData();
    ForEachName([&findings](const rtData& row, std::string_view field, const std::string& name) {
        const std::string_view expectation = Missing(row, field, name);
        if (!expectation.empty()) findings.Dangling(DanglingName(row, field, name, expectation));
    });
}

}  // namespace

QUORVI_CONTENT_CHECK(CheckResourceNames);

}  // namespace pipeline
