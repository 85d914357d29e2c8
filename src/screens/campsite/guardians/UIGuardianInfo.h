#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerTypes.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class PlayerGameInfo;
class SoulStoneItemInfo;
class rtDataGuardian;

/// A guardian's portrait, grey until its soul stone has a level.
class UIGuardianListItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetData(const rtDataGuardian* guardianData);
    void SetInfo(std::shared_ptr<SoulStoneItemInfo> stone);
    const rtDataGuardian* GetData() const { return m_guardianData; }
    const SoulStoneItemInfo* GetInfo() const { return m_soulStoneInfo.get(); }
    /// The guardian's table index; 0 before `SetData`.
    int GetIndex() const;
    /// What the count label shows; empty without one.
    std::string GetStoneCount() const;
    bool IsOwned() const;
    void OnEquiped(bool bEquiped);

private:
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelCount;
    engine::Handle<engine::Node> m_objEquiped;
    const rtDataGuardian* m_guardianData = nullptr;
    std::shared_ptr<SoulStoneItemInfo> m_soulStoneInfo;
};

using CorvaneEventListenerUIGuardianListItemParam = engine::Listener<void(UIGuardianListItem*)>;

/// Every guardian, on pages that stand side by side and are filled line by line.
class UIGuardianList : public UIListBase {
public:
    /// Keeps the soul stones and shows them. The chosen ones are for a list that marks them; this one does not.
    void SetItemData(SoulStoneList listSoulStone, const SoulStoneList& listEquipSoulStone);
    void UpdateList();
    void CalNextItemPosition(int& x, int& y, int nWidth, int nHeight, int nIndex) override;
    UIListItemBase* SelectItemByIndex(int nIndex) override;

    CorvaneEventListenerUIGuardianListItemParam OnSelectGuardianInfoEvent;

private:
    SoulStoneList m_listSoulStoneInfo;
};

/// The guardians page. It stays locked until its owner calls `SetInfo`, which the campsite does not.
class UIGuardianInfo : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The listener gets the item index of the chosen guardian's soul stone.
    void Init(CorvaneEventListenerIntParam selectGuardianEvent);
    void InitWindow();
    void SetInfo(PlayerGameInfo* gameInfo);
    void RefreshInfo();

private:
    void SelectGuardianInfo(UIGuardianListItem* row);

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<UIGuardianList> m_GuardianList;
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelGuardianName;
    engine::Handle<engine::Node> m_objLock;
    engine::Handle<UIGuardianListItem> m_EquipGuardian;
    CorvaneEventListenerIntParam OnSelectGuardianEvent;
};
