/*
 * Declares the popup that composes equipment of one grade at a time. The selected tab sets the
 * grade, the grade sets the compose row, and list, slots, labels and start button are all
 * refreshed from that row. The widgets are bound by name in `Describe`, while the player's state
 * comes in through `SetInfo`.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/records/CommDefine.h"
#include "player/PlayerTypes.h"
#include "ui/popups/AndroidKeyManager.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class ItemInfo;
class PlayerGameInfo;
class UIButtonEffect;
class UIEquipComposeList;
class UIItem;
class UIListItemBase;
class UITabEx;
class rtDataEquipCompose;

/// Melts three spare copies of one grade into a new piece.
class UIEquipCompose : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_EQUIP_COMPOSE; }
    /// The back key waits until a compose that was paid for has shown its result.
    void UpdateAndroidKey(AndroidKeyReult keyState) override;
    // Starts over on the first tab with empty slots and effects off.
    void SetInfo(PlayerGameInfo* gameInfo);
    void OnClickTab(UITabEx* tab);
    void OnClickStartEquipCompose();

private:
    void OnLanguageChange() override;
    void ShowMinLevel();
    void OnCreated() override;
    void InitEquipComposeSlotItem();
    void UpdateMagicPowder(const rtDataEquipCompose& compose);
    void UpdateEquipComposeEnable();
    void SelectEquipComposeItem(UIItem* row);
    UIListItemBase* OnClickEquipComposeSlotItem(int nSlot);
    // Built anew from the slots on each call, so there is no second list to keep in step.
    ItemList PlacedItems() const;
    double GetPowderCount() const;
    engine::Routine ShowCompose(std::shared_ptr<ItemInfo> reward);
    void ShowEffects(bool bSlots, bool bResult);
    // Called by the reward popup's event; the pieces just used leave the slots and the list shows
    // the new counts.
    void OnDoneEquipComposeEffect() { InitEquipComposeSlotItem(); }

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    // Null until a grade has been shown. Points to a row of the data table and isn't owned here.
    const rtDataEquipCompose* m_EquipComposeData = nullptr;
    std::vector<engine::Handle<UIItem>> m_arrayComposeSlotItem;
    std::vector<engine::Handle<engine::Node>> m_objComposeSlotEffect;
    engine::Handle<UIButtonEffect> m_btnEquipCompose;
    engine::Handle<engine::Label> m_labelEquipComposeCost, m_labelMagicPowderCount;
    std::vector<engine::Handle<engine::Label>> m_labelMinLevel;
    engine::Handle<UIEquipComposeList> m_EquipItemList;
    std::vector<engine::Handle<UITabEx>> m_UITab;
    // Lets a repeated tap on the same tab be ignored; `SetInfo` clears it to force a refresh.
    engine::Handle<UITabEx> m_SelectTab;
    EQUIP_GRADE m_eSelectEquipGrade = EG_NORMAL;
    engine::Handle<engine::Node> m_objEquipComposeBlock, m_objEquipComposeEffect;
    engine::Handle<engine::Sprite> m_spriteMagicPowderIcon;
};
