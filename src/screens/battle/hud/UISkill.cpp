/*
 * Shows a skill's icon, cool-down and remaining uses on its button. Init binds the skill and a
 * listener, and OnFrame then polls SkillInfo, so nobody has to report a change in the cool-down.
 * The ready effect is switched only through ShowReadyEffect, which OnFrame calls with the current
 * state.
 */
#include "screens/battle/hud/UISkill.h"

#include "data/records/rtDataSkill.h"
#include "engine/collision/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "player/stats/SkillInfo.h"
#include "presentation/effects/ManagedParticleRes.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UISkill);

void UISkill::Describe(engine::Fields& fields) {
    fields.Add("m_spriteIconBack", m_spriteIconBack);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelTime", m_labelTime);
    fields.Add("m_progressSkill", m_progressSkill);
    fields.Add("m_EffectUsable", m_EffectUsable);
    fields.Add("m_objCount", m_objCount);
    fields.Add("m_labelCount", m_labelCount);
    fields.Operation("OnUseSkill", &UISkill::OnUseSkill);
}

// Can be called again to rebind the slot. A null skillData hides both icons and the effect, and
// the effect is also hidden in the modes GMT_NONE and GMT_BAR.
void UISkill::Init(const rtDataPlayerSkill* skillData, std::shared_ptr<SkillInfo> skillInfo, int nSlotIndex,
                   GAME_MODE_TYPE eGameModeType, CorvaneEventListenerIntParam useSkillEvent) {
    m_skillData = skillData;
    m_skillInfo = std::move(skillInfo);
    m_nSlotIndex = nSlotIndex;
    m_eGameModeType = eGameModeType;
    OnUseSkillEvent = std::move(useSkillEvent);

    RUITools::SetLabelText(m_labelTime, "");
    RUITools::SetActive(m_EffectUsable, m_skillData && m_eGameModeType != GMT_NONE && m_eGameModeType != GMT_BAR);
    RUITools::SetActive(m_spriteIconBack, m_skillData != nullptr);
    RUITools::SetActive(m_spriteIcon, m_skillData != nullptr);
    // The back icon's sprite is the icon's name with "_b" added, so both sprites must exist under
    // that pairing.
    if (m_skillData) ShowIcon(m_skillData->m_strIconName, m_skillData->m_strIconName + "_b");
}

void UISkill::ShowIcon(const std::string& strIconName, const std::string& strBackName) {
    m_spriteIcon->SetSpriteName(strIconName);
    m_spriteIconBack->SetSpriteName(strBackName);
    m_spriteIconBack->SetGray(true);
}

void UISkill::OnFirstFrame() {
    m_boxCollider = GetNode().Get<engine::BoxCollider>();
    // Automatic play is turned off so that the effect starts only when ShowReadyEffect asks for
    // it.
    if (m_EffectUsable) m_EffectUsable->SetAutoPlay(false);
    ShowReadyEffect(false);
    RUITools::SetActive(m_objCount, false);
}

void UISkill::OnSkillEnable(bool bEnable) { RUITools::SetEnable(m_boxCollider, bEnable); }

void UISkill::OnFrame() {
    if (!m_skillInfo) return;
    const float fCoolTime = m_skillInfo->GetCurCoolTime(), fMaxCoolTime = m_skillInfo->GetMaxCoolTime();
    // With 3 s left of 12 the progress is 1 - 0.25 = 0.75. A maximum of zero counts as ready,
    // which also avoids dividing by it.
    const float fProgress = fMaxCoolTime > 0 ? 1 - fCoolTime / fMaxCoolTime : 1;
    const bool bReady = fProgress >= 1;
    RUITools::SetFillAmount(m_progressSkill, fProgress);
    RUITools::SetLabelText(m_labelTime, bReady ? std::string() : engine::ToText(fCoolTime, "0.0"));
    ShowReadyEffect(bReady);

    const int nUses = m_skillInfo->GetSkillContinueCount();
    // The number is shown only for a ready skill with more than one use, since a single use goes
    // without saying.
    RUITools::SetActive(m_objCount, bReady && nUses > 1);
    RUITools::SetLabelText(m_labelCount, nUses);
}

void UISkill::ShowReadyEffect(bool bReady) {
    // Called every frame, so it returns when the effect is already in the wanted state; otherwise
    // Play would be repeated on each frame.
    if (!m_EffectUsable || m_EffectUsable->IsPlaying() == bReady) return;
    bReady ? m_EffectUsable->Play() : m_EffectUsable->Stop(true);
}
