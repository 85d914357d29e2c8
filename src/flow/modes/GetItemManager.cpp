/*
 * Turns each reported drop into a chest that waits, drops into view and then goes back to the
 * pool. AddGetItem stores the unit's position and rotation by value, so the unit itself is not
 * needed when the chest appears. UpdateItemBox has to run each frame, because it alone counts down
 * both timers.
 */
#include "flow/modes/GetItemManager.h"

#include "battle/pools/UnitMemPoolManager.h"
#include "engine/animation/Animator.h"
#include "presentation/PresentedUnit.h"
#include "presentation/effects/EffectManager.h"

void GetItemManager::AddGetItem(const PresentedUnit& rewardUnit, std::shared_ptr<ItemInfo> rewardItemInfo,
                                float fDelayTime) {
    m_listItemBox.push_back(
        {std::move(rewardItemInfo), rewardUnit.GetPosition(), rewardUnit.GetRotation(), fDelayTime});
}

void GetItemManager::UpdateItemBox() {
    // Goes from the back, so that an erase moves no entry that is still to be visited.
    for (auto position = std::ssize(m_listItemBox); position-- > 0;)
        if (!Advance(m_listItemBox[position])) m_listItemBox.erase(m_listItemBox.begin() + position);
}

bool GetItemManager::Advance(stGetItemInfo& info) {
    if (!info.m_bCreate) {
        info.m_bCreate = (info.m_fDelayTime -= engine::DeltaTime()) <= 0;
        // Without a chest from the pool the entry still runs out its time, then goes without an
        // effect.
        if (info.m_bCreate) info.m_objItemBox = CreateGetItem(info);
        return true;
    }
    if ((info.m_fAutoDeleteTime -= engine::DeltaTime()) > 0) return true;
    if (const engine::Node* chest = info.m_objItemBox) {
        EffectManager::AddEffectInPool("FX_ChestHide", chest->Position(), chest->Rotation());
        UnitMemPoolManager::Instance()->SubResource(chest);
    }
    return false;
}

engine::Node* GetItemManager::CreateGetItem(const stGetItemInfo& info) {
    engine::Node* chest = UnitMemPoolManager::Instance()->AddResource("Obj_T_chest");
    if (!chest) return nullptr;
    chest->SetPosition(info.m_vPos);
    chest->SetRotation(info.m_qRot * engine::AroundAxis(engine::kUp, static_cast<float>(engine::RandomInt(0, 360))));
    if (auto* animator = chest->Get<engine::Animator>()) animator->Play("Drop");
    return chest;
}
