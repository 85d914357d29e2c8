#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "foundation/CorvaneEventListener.h"
#include "screens/battle/timemachine/UITimeMachineList.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
}  // namespace engine
class PlayerSkillInfo;
class rtDataPlayerSkill;
class rtDataSkill;

using CorvaneEventListenerUIListItemBaseParam = engine::Listener<void(UIListItemBase*)>;
class UIRuneItem;
/// Whether learning the rune of a row would be refused now.
using RuneRefusal = std::function<bool(const UIRuneItem&)>;

/// One rune of a skill, with its price while it is not learned.
class UIRuneItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetEvent(CorvaneEventListenerUIListItemBaseParam learnRuneEvent, RuneRefusal wouldRefuse);
    void SetData(const rtDataSkill* runeData, bool bLearn, bool bEquip);
    void SelectItem() override { SelectRune(true); }
    void NonSelectItem() override { SelectRune(false); }
    void SelectRune(bool bSelect);
    void InitEquipRune() { SelectRune(m_bEquip); }
    const rtDataSkill* GetRuneData() const { return m_RuneData; }
    bool GetLearn() const { return m_bLearn; }
    void OnClickLearn() { OnLearnRuneEvent(this); }

private:
    const rtDataSkill* m_RuneData = nullptr;
    engine::Handle<engine::Sprite> m_spriteBG, m_spriteRuneIcon;
    engine::Handle<engine::Label> m_labelRuneName, m_labelRuneCost;
    engine::Handle<engine::Node> m_objSelect, m_objLock;
    engine::Handle<engine::Button> m_btnLearn;
    bool m_bEquip = false, m_bLearn = false;
    CorvaneEventListenerUIListItemBaseParam OnLearnRuneEvent;
    RuneRefusal m_wouldRefuse;
};

/// The strip of a skill's runes, which unfolds under its row.
class UIRuneList : public UIListBase {
public:
    void Describe(engine::Fields& fields) override;

    using UIListBase::Init;
    void Init(CorvaneEventListenerIntParam selectRuneEvent, CorvaneEventListenerUIListItemBaseParam learnRuneEvent,
              RuneRefusal wouldRefuse);
    /// `skill` is none while it is not learned.
    void SetInfo(const rtDataPlayerSkill& skillData, const rtDataSkill* selectRune, const PlayerSkillInfo* skill);
    void CloseRuneList();
    UIListItemBase* SelectItemByIndex(int nIndex) override;
    engine::Movement GetScrollViewMovement() const override { return engine::Movement::Horizontal; }
    /// A description in the quiet colour, but for what it colours itself.
    static std::string Description(std::string_view strKey);

private:
    engine::Handle<engine::Node> m_tranRuneArrow, m_objRuneDescription;
    engine::Handle<engine::Label> m_labelRuneDescription;
    std::vector<engine::Handle<engine::Node>> m_objNextRuneArrow;
    CorvaneEventListenerIntParam OnSelectRuneEvent;
    CorvaneEventListenerUIListItemBaseParam OnLearnRuneEvent;
    RuneRefusal m_wouldRefuse;
};
