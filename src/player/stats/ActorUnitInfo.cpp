/*
 * Builds a unit's skills, base stats and totals from its table row, and then keeps the totals
 * current while the unit runs. SetInfo stores the row, makes the skills, runs CalAbilityInfo and
 * fills HP last. CalAbilityInfo clears the record's own ups and then calls a fixed series of hooks
 * that derived records override, ending with the totals. OnUpdate redoes only that last summing,
 * this time with the owner's buffs, so base stats and own ups stay as the last CalAbilityInfo or
 * direct write left them.
 */
#include "player/stats/ActorUnitInfo.h"

#include <algorithm>

#include "player/items/GameItemInfo.h"

void ActorUnitInfo::SetInfo(const rtDataUnit* row) {
    m_rtUnitData = row;
    SetSkillInfo();
    CalAbilityInfo();
    InitInfo();
}

void ActorUnitInfo::SetSkillInfo() {
    SetNormalSkillInfo();
    SetActiveSkillInfo();
    m_SpawnSkill = SkillInfo::Create(m_rtUnitData->linkSkillSpawn.GetData());
    m_DespawnSkill = SkillInfo::Create(m_rtUnitData->linkSkillDeSpawn.GetData());
}

void ActorUnitInfo::SetNormalSkillInfo() { m_NormalSkill = SkillInfo::Create(m_rtUnitData->linkSkillNormal.GetData()); }

void ActorUnitInfo::SetActiveSkillInfo() {
    m_listActiveSkill.clear();
    // Null links are left out here because UpdateSkill calls each entry without a check.
    for (const rtDataSkill* row : m_rtUnitData->linkSkillActive.ToList())
        if (row) m_listActiveSkill.push_back(SkillInfo::Create(row));
}

void ActorUnitInfo::CloseComboRing() {
    if (!m_NormalSkill) return;
    // The walk ends only at a step with no next one, so this may run just once on a freshly built
    // chain; on a ring already closed it would never return. A chain of one step is left open.
    const SkillInfoPtr last = GetLastNormalSkillInfo(m_NormalSkill);
    if (last != m_NormalSkill) last->SetNextComboSkillInfo(m_NormalSkill);
}

SkillInfoPtr ActorUnitInfo::GetLastNormalSkillInfo(const SkillInfoPtr& first) {
    SkillInfoPtr last = first;
    while (SkillInfoPtr next = last->GetNextComboSkillInfo()) last = std::move(next);
    return last;
}

void ActorUnitInfo::CalAbilityInfo() {
    m_AbilityInfo.Init();
    SetBaseAbilityInfo();
    CalUnitEnchantAbilityInfo();
    CalEquipItemAbilityInfo();
    CalArtifactItemAbilityInfo();
    CalTitleItemAbilityInfo();
    CalBaseAbilityInfo();
}

void ActorUnitInfo::SetBaseAbilityInfo() {
    m_UnitAbilityInfo.Init();
    m_UnitAbilityInfo.m_fMoveSpeed = m_rtUnitData ? m_rtUnitData->m_moveSpeed : 0;
}

void ActorUnitInfo::CalBaseAbilityInfo() { UpdateTotalAbilityInfo(nullptr); }

void ActorUnitInfo::OnUpdate(UnitInfoOwner& owner) {
    UpdateTotalAbilityInfo(&owner);
    UpdateSkill();
    UpdateGameItem(owner);
}

void ActorUnitInfo::UpdateTotalAbilityInfo(UnitInfoOwner* owner) {
    m_TotalAbilityInfo.Init();
    // Buffs and the record's own ups are gathered in one sum first. That sum is then applied to
    // the base stats, which must already be in the unit total by then.
    if (owner) owner->AddBuffAbilities(m_TotalAbilityInfo);
    m_TotalAbilityInfo.AddAbilityInfo(m_AbilityInfo);

    m_TotalUnitAbilityInfo.Init();
    m_TotalUnitAbilityInfo.AddUnitAbilityInfo(m_UnitAbilityInfo);
    m_TotalUnitAbilityInfo.AddAbilityInfo(m_TotalAbilityInfo);
}

void ActorUnitInfo::UpdateSkill() {
    if (m_NormalSkill) m_NormalSkill->OnUpdate();
    for (const SkillInfoPtr& skill : m_listActiveSkill) skill->OnUpdate();
}

void ActorUnitInfo::UpdateGameItem(UnitInfoOwner& owner) {
    std::erase_if(m_listUseGameItem, [&owner](const auto& item) {
        if (item->GetItemCount() > 0) return false;
        // The effect has to be switched off here, while the used-up item can still tell its type.
        if (item->GetGameItemType() == GAT_HOLYBULLET) owner.ShowHolyBulletEffect(HBEU_GameItem, false);
        return true;
    });
}

double ActorUnitInfo::AddHp(double amount) {
    m_dCurHp += amount;
    if (m_dCurHp > GetMaxHp()) {
        // Returns what was really healed: at 90 of 100 HP, adding 30 gives 120, the excess of 20
        // comes off, and the result is 10. Damage is returned in full even when HP stops at 0.
        amount -= m_dCurHp - GetMaxHp();
        m_dCurHp = GetMaxHp();
    } else if (m_dCurHp < 0) {
        m_dCurHp = 0;
    }
    return amount;
}

std::shared_ptr<GameItemInfo> ActorUnitInfo::GetGameItem(GAMEITEM_TYPE type) const {
    for (const auto& item : m_listUseGameItem)
        if (item->GetGameItemType() == type) return item;
    return nullptr;
}

bool ActorUnitInfo::SetGameItem(const std::shared_ptr<GameItemInfo>& item, bool bUse) {
    // Items are matched by index, so another object with the same index counts as the same item.
    const auto used = std::ranges::find(m_listUseGameItem, item->GetItemIndex(),
                                        [](const auto& other) { return other->GetItemIndex(); });
    // False means nothing changed: the item was already in use, or was not there to remove. Past
    // this line, a removal has a valid iterator to erase.
    if (bUse == (used != m_listUseGameItem.end())) return false;
    if (bUse) {
        m_listUseGameItem.push_back(item);
    } else {
        m_listUseGameItem.erase(used);
    }
    return true;
}
