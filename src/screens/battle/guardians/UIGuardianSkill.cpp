/*
 * Ties a skill button to the guardian of a soul stone. Init takes over the stone, the skill and
 * both listeners; after that a use and a despawn are each reported with the guardian's index,
 * which is read from the stone at that moment.
 */
#include "screens/battle/guardians/UIGuardianSkill.h"

#include "data/records/rtDataUnit.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/ProgressBar.h"
#include "player/items/SoulStoneItemInfo.h"
#include "player/stats/SkillInfo.h"

QUORVI_COMPONENT(UIGuardianSkill);

void UIGuardianSkill::Describe(engine::Fields& fields) {
    UISkill::Describe(fields);
    fields.Add("m_progressGuardian", m_progressGuardian);
}

void UIGuardianSkill::Init(std::shared_ptr<SoulStoneItemInfo> soulStoneItemInfo, std::shared_ptr<SkillInfo> skillInfo,
                           CorvaneEventListenerIntParam useSkillEvent,
                           CorvaneEventListenerIntParam despawnGuardianEvent) {
    m_SoulStoneItemInfo = std::move(soulStoneItemInfo);
    m_skillInfo = std::move(skillInfo);
    OnUseSkillEvent = std::move(useSkillEvent);
    OnDespawnGuardianEvent = std::move(despawnGuardianEvent);
    // The stone itself must exist here, though GetGuardianIndex does without one. A stone with no
    // guardian data leaves the icon as it was.
    if (const rtDataGuardian* guardian = m_SoulStoneItemInfo->GetGuardianData())
        ShowIcon(guardian->m_IconName, guardian->m_IconName);
}

void UIGuardianSkill::OnFrame() {
    UISkill::OnFrame();
    m_fRemainSpawnTime -= engine::DeltaTime();
    if (m_fRemainSpawnTime <= 0) OnDespawnGuardianEvent(GetGuardianIndex());
}

int UIGuardianSkill::GetGuardianIndex() const {
    return m_SoulStoneItemInfo ? m_SoulStoneItemInfo->GetGuardianIndex() : 0;
}

void UIGuardianSkill::SetActive(bool bActive) { GetNode().SetActive(bActive); }

bool UIGuardianSkill::GetActive() const { return GetNode().IsActive(); }

// Places are 120 units apart: index 0 sits at y = 0 and index 2 at y = 240.
void UIGuardianSkill::CalPosition(int nIndex) { GetNode().SetLocalPosition({0, nIndex * 120, 0}); }
