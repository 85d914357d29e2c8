#pragma once

#include <memory>

#include "foundation/CorvaneEventListener.h"
#include "player/PlayerListeners.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class PlayerGameInfo;
class PlayerSkillInfo;
class UIRuneItem;
class UIRuneList;
class rtDataPlayerSkill;
class rtDataSkill;

class UISkillItem;
using CorvaneEventListeneUISkillItemParam = engine::Listener<void(UISkillItem*)>;

/// What a skill's row reports. The pairs of numbers are the skill's index and the rune's.
struct SkillRowEvents {
    CorvaneEventListenerIntParam OnSelectEquipSkillEvent;
    CorvaneEventListenerIntIntParam OnSelectRuneEvent, OnLearnRuneEvent;
    CorvaneEventListenerCheckGoods OnCheckGoodsEvent;
};

/// One skill, learned or not, with the rune that it uses.
class UISkillItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void Init(SkillRowEvents events, CorvaneEventListeneUISkillItemParam runeListClickEvent,
              CorvaneEventListener closeRuneListEvent);
    void SetInfo(const rtDataPlayerSkill* skillData, std::shared_ptr<PlayerSkillInfo> skillInfo);
    void SetSkillEquiped(bool bEquiped);
    void OnLanguageChange() override;
    /// 0 while the skill is not learned.
    int GetSkillIndex() const;
    void OnClickEqiupSkill();
    void OnClickRune();
    void OnCloseRune();
    bool IsCloseRune() const;

private:
    void SetSelectRuneData();
    void OnSelectRuneItem(int nRuneIndex);
    void OnLearnRuneItem(UIListItemBase* row);
    bool IsRuneAllowed(const rtDataSkill& rune) const;
    /// Whether learning the row's rune would be refused now: its condition is not met, or the gems are short.
    bool RefusesRune(const UIRuneItem& row) const;

    std::shared_ptr<PlayerSkillInfo> m_PlayerSkillInfo;
    const rtDataPlayerSkill* m_PlayerSkillData = nullptr;
    const rtDataSkill* m_SelectRuneData = nullptr;
    engine::Handle<engine::Sprite> m_spritSkillIcon, m_spritRuneIcon;
    engine::Handle<engine::Node> m_objRuneLock, m_objEquiped, m_objLock;
    engine::Handle<engine::Label> m_labelSkillName, m_labelSkillDescription, m_labelRuneName;
    engine::Handle<UIRuneList> m_RuneList;
    SkillRowEvents m_Events;
    CorvaneEventListeneUISkillItemParam OnRuneListClickEvent;
    CorvaneEventListener OnCloseRuneListEvent;
};

/// All of the hero's skills. At most one has its runes unfolded.
class UISkillList : public UIListBase {
public:
    using UIListBase::Init;
    void Init(SkillRowEvents events) { m_Events = std::move(events); }
    void SetItemData(const PlayerGameInfo& gameInfo);
    void SetSkillEquip(int nSkillIndex);
    /// Folds every rune strip.
    void InitRuneList() { CloseRunesBut(nullptr); }

private:
    UISkillItem& GetRow(int nIndex) const { return static_cast<UISkillItem&>(*m_listItem[nIndex]); }
    void CloseRunesBut(const UISkillItem* row);
    void OnClickRuneList(UISkillItem* row);
    void OnCloseRuneList();

    SkillRowEvents m_Events;
};
