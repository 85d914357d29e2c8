#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerListeners.h"

namespace engine {
class Sprite;
}  // namespace engine
class PlayerGameInfo;
class PlayerSkillInfo;
class UISkillList;

/// One of the three slots for active skills.
class UISkillEquipItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Equip(std::shared_ptr<PlayerSkillInfo> skillInfo);
    void UnEquip();
    const PlayerSkillInfo* GetSkillInfo() const { return m_SkillInfo.get(); }

    int m_nSlotIndex = 0;

private:
    std::shared_ptr<PlayerSkillInfo> m_SkillInfo;
    engine::Handle<engine::Sprite> m_spriteIcon;
};

/// The skills page: the active slots above the list of all skills.
class UISkillInfo : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListenerIntIntParam skillEquipEvent, CorvaneEventListenerIntParam skillUnEquipEvent,
              CorvaneEventListenerIntIntParam changeRuneEvent, CorvaneEventListenerIntIntParam learnRuneEvent,
              CorvaneEventListenerCheckGoods checkGoodsEvent);
    void SetInfo(PlayerGameInfo* gameInfo);
    void RefreshInfo();
    /// Each time that the page is turned to.
    void InitWindow();
    void OnLanguageChange();
    /// Puts the skill into the first free slot, or takes it out of the one that it is in.
    void OnClickSkillEquip(int nSkillIndex);
    void OnClickSkillUnEquip(UISkillEquipItem* slot);

private:
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<UISkillList> m_UISkillList;
    std::vector<engine::Handle<UISkillEquipItem>> m_UISkillEquipItem;
    CorvaneEventListenerIntIntParam OnSkillEquipEvent;
    CorvaneEventListenerIntParam OnSkillUnEquipEvent;
};
