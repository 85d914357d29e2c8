/*
 * Dresses the hero's model, passes its buffs and alerts to listeners and hands skill requests to
 * the AI; the tutorial and opponent heroes vary this. Creation builds the AI and hooks the buff
 * callbacks, the first frame puts on the equipment held by the record, and `SetEvent` fills in the
 * listeners those callbacks forward to. Later equipment changes go through `SetEquipItem`.
 */
#include "battle/units/Player.h"

#include "battle/ai/AIMonster.h"
#include "battle/buffs/BuffManager.h"
#include "battle/states/StateDmg.h"
#include "battle/states/StateManager.h"
#include "data/CorvaneDataManager.h"
#include "player/items/EquipItemInfo.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/models/ModelControl.h"

QUORVI_COMPONENT(Player);
QUORVI_COMPONENT(TutorialPlayer);
QUORVI_COMPONENT(PKPlayer);

void Player::CreateManager() {
    Actor::CreateManager();
    m_AI = std::make_unique<AIPlayer>(*this);
    m_BuffManager->InitEvent({this, &Player::OnAddBuff}, {this, &Player::OnSubBuff});
}

void Player::InitManager() {
    Actor::InitManager();
    // The record must be a `PlayerUnitInfo` by now, since the cast gives null for another kind.
    ChangeEquipModel(m_ModelControl, GetPlayerUnitInfo()->GetEquipItems());
}

void Player::SetEvent(CorvaneEventListenerDamageParam damageEvent, CorvaneEventListenerHealParam healEvent,
                      CorvaneEventListenerHPGageParam hpGageEvent, CorvaneEventListenerUnitHitInfoParam deadEvent,
                      CorvaneEventListenerBuffParam activeBuffEvent, CorvaneEventListenerBuffParam deactiveBuffEvent,
                      CorvaneEventListenerStringParam alramLineEvent) {
    Actor::SetEvent(std::move(damageEvent), std::move(healEvent), std::move(hpGageEvent), std::move(deadEvent));
    OnActiveBuffEvent = std::move(activeBuffEvent);
    OnDeactiveBuffEvent = std::move(deactiveBuffEvent);
    m_AI->SetEvent(std::move(alramLineEvent));
}

void Player::SetEquipItem(std::shared_ptr<const EquipMap> equipment) {
    // The model reads the map first, because the record then takes the pointer over by move. The
    // passives come last, once the record has been given the new equipment.
    ChangeEquipModel(m_ModelControl, *equipment);
    GetPlayerUnitInfo()->SetEquipItem(std::move(equipment));
    SetEquipPassiveBuff();
}

void Player::ChangeEquipModel(ModelControl* model, const EquipMap& equipment) {
    if (!model) return;
    for (const auto& [slot, item] : equipment) {
        if (item) {
            model->ChangeParts(item->GetEquipTemplateName(), item->GetWeaponEnchantEffect(), slot);
        } else {
            model->ChangeParts(CorvaneDataManager::TuningText("PlayerBaseModelName"), {}, slot);
        }
    }
}

bool Player::UseActiveSkill(int nSkillIndex) { return m_AI->UseActiveSkill(nSkillIndex); }

void Player::SetUseAutoActiveSkill(bool bUse) { m_AI->SetUseAutoActiveSkill(bUse); }

bool Player::IsPlayingDeadAnimation() const {
    return m_StateManager->GetCurStateType() == UST_DEAD &&
           static_cast<StateDead*>(m_StateManager->GetCurState())->IsPlayingDeadAnimation();
}

void Player::OnDead(const HitInfo& hitInfo) {
    // The death state is entered before the base handler runs, the reverse of `Guardian` and
    // `Monster`, and without testing `m_bDead`.
    m_StateManager->StateDead(hitInfo, false);
    Actor::OnDead(hitInfo);
}

void Player::OnRebirth() { m_AnimationManager->PlayRebirth(); }

void Player::OnWin() { m_AnimationManager->PlayWin(); }

void TutorialPlayer::OnHit(const HitInfo& hitInfo) {
    constexpr float kLeastHpRate = 0.2f;
    Player::OnHit(hitInfo);
    // With 1000 max HP, a blow that leaves 150 is followed by adding 200; at exactly 200 nothing
    // is added.
    if (GetUnitHpRate() < kLeastHpRate) m_UnitInfo->AddHp(kLeastHpRate * GetMaxHp());
}

void PKPlayer::CreateManager() {
    Player::CreateManager();
    // Replaces the AI the base just made; the buff callbacks hooked there stay.
    m_AI = std::make_unique<AIPK>(*this);
}
