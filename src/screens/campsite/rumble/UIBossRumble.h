/*
 * Declares the lobby component, which brings the stat points, the equipment, the chests and the
 * keys together over one player's data. Widgets come in by name through Describe, listeners
 * through SetEvent and the player through SetInfo; OnOpen then begins a visit. The checks, the
 * preview and the labels share the two pending counters, so a change to these has to end in
 * RefreshInfo.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/CommDefine.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerEnums.h"
#include "player/PlayerListeners.h"
#include "player/items/AbilityInfo.h"
#include "screens/campsite/inventory/UIInventoryTab.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class COpenCoolTimeItemInfo;
class ChargeItemInfo;
class PlayerGameInfo;
class PlayerUnitInfo;
class UIBossRumbleAbilityList;
class UIBossRumbleBattleStartKeyEffect;
class UIBossRumbleCoolTimeRewardItem;
class UIBossRumbleEquipAbilityList;
class UIBossRumbleEquipList;
class UIButtonEffect;
class UIButtonPress;
class UIInventoryItem;
class UIInventoryTab;
struct UIInventoryTabWindow;
class UIMessageBox;
class UISlideMove;
class rtDataLimitUnitAbility;

// The values also index the titles and the dots and match the windows' types. SlideSetting and
// ShowSettingTitles count on there being just two, so a third needs changes in both.
QUORVI_ENUM(BossRumbleSettingType, BRST_Ability, BRST_Equip);

/// The boss rumble's lobby, where its capped hero is built from points and equipment, and its chests wait.
/// Points that are spent here stay pending, and only the preview has them, until they are applied.
class UIBossRumble : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // The first two listeners answer whether the payment went through, and on false the lobby
    // leaves the points as they are. The point reset passes its cost, the purchase passes the row
    // of the shop table.
    void SetEvent(CorvaneEventListenerDoubleParamReturn pointInitEvent,
                  CorvaneEventListenerDoubleParamReturn pointBuyEvent, CorvaneEventListener bossRumbleBattleStartEvent,
                  CorvaneEventListenerCOpenCoolTimeItemInfoParam2 coolTimeRewardUnlockEvent,
                  CorvaneEventListenerCOpenCoolTimeItemInfoIntParam coolTimeRewardOpenImmedialtyEvent,
                  CorvaneEventListenerCOpenCoolTimeItemInfoParam coolTimeRewardEvent, CorvaneEventListener closeEvent);
    /// Without the table row of the limits the lobby stays empty.
    void SetInfo(PlayerGameInfo* gameInfo);
    /// Drops the pending points.
    void OnOpen();
    /// Goes back to the window of the stats.
    void InitWindow();
    // Needed after any change to points, levels or equipment. Does nothing until SetInfo has found
    // the limits.
    void RefreshInfo();
    // Also the last step of SetInfo, so it sets the texts the first time too.
    void OnLanguageChange();

    /// `d` is 1, or -1 to take a pending point back. False when that cannot be done.
    bool OnAddAbility(MainAbilityType eType, double d);
    void OnClickSettingSlideLeft() { SlideSetting(false); }
    void OnClickSettingSlideRight() { SlideSetting(true); }
    void OnPointInit();
    void OnPointBuy();
    void OnApply();
    void OnBattleStart();
    void OnClose();
    void OnClickTab(UIInventoryTab* tab);
    void OnOpenChargeNormalKey();
    void OnOpenBossRumbleRank();

private:
    void OnFrame() override;
    void SlideSetting(bool bRight);
    void ShowSettingTitles();
    void OnPressTip(bool bPress);

    int GetUsePoint() const;
    // Counts the points already spent as well; what is left is this minus GetUsePoint.
    double GetOwnedPoint() const;
    int GetPending(MainAbilityType eType) const;
    bool CanAdd(MainAbilityType eType) const;
    // The sum is enough because neither counter falls below 0: OnAddAbility refuses a minus where
    // nothing is pending.
    bool HasPending() const { return m_nAddAttackLevel + m_nAddDefenceLevel > 0; }
    /// Forgets the pending levels and shows the saved ones.
    void InitCheckAbility();
    void UpdatePreview();
    void UpdateArtifact();
    void ShowAbilities();
    void ShowPoints();
    void OnApplyConfirmed(UIMessageBox* box);
    void OnPointInitConfirmed(UIMessageBox* box);
    void OnPointBuyConfirmed(UIMessageBox* box);
    void OnClickItemEquip(UIInventoryItem* slot);
    void OnItemBuy(GAMEITEM_TYPE eType, int nCount);
    // A coroutine that waits across frames, so it is run through StartRoutine.
    engine::Routine SpendKey();

    std::shared_ptr<ChargeItemInfo> GetKeys() const;
    void CreateRewardItemList();
    void SetCoolTimeRewardInfo();
    void OnCoolTimeRewardUnlock(UIBossRumbleCoolTimeRewardItem* slot);
    void OnCoolTimeRewardUnlockDone(const std::shared_ptr<COpenCoolTimeItemInfo>& chest);
    void OnImmediatelyCoolTimeRewardItem(UIBossRumbleCoolTimeRewardItem* slot);
    void OnCoolTimeRewardItem(UIBossRumbleCoolTimeRewardItem* slot);
    engine::Routine OpenRankOnceLoaded();
    void OnBossRumbleRankLoadDone(const std::string&);

    // Set in SetInfo. The point getters read it without a check, so they may be called only after
    // that.
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    // Null until SetInfo has found the limits, and so also the sign that the lobby is ready. It is
    // a hero of the lobby's own, which can take pending levels without changing the player.
    std::shared_ptr<PlayerUnitInfo> m_PlayerUnitInfo;
    // Points at a row of the data tables and is not owned here. A level cap of 0 or less in it
    // means no cap.
    const rtDataLimitUnitAbility* m_dataLimitUnitAbility = nullptr;

    engine::Handle<engine::Node> m_objScreenBlock, m_objTip;
    // A window's place in this list becomes its type: the stats first, then the equipment.
    std::vector<engine::Handle<UISlideMove>> m_SlideSettingWindows;
    BossRumbleSettingType m_CurSettingWindowsType = BRST_Ability;
    engine::Handle<engine::Label> m_labelSettingMain, m_labelBossRumbleCondition, m_labelInformation;
    // These name the window that is not showing, the one that a slide would bring in.
    std::vector<engine::Handle<engine::Label>> m_labelSettingNext;
    std::vector<engine::Handle<engine::Sprite>> m_spriteSettingPoint;
    engine::Handle<UIButtonPress> m_UITipPress;

    engine::Handle<UIBossRumbleAbilityList> m_BossRumbleAbilityList;
    // Levels added but not applied, never below 0. Each costs one point and raises two stats.
    int m_nAddAttackLevel = 0, m_nAddDefenceLevel = 0;
    engine::Handle<engine::Label> m_labelPointInitCost, m_labelPointBuyCost, m_labelPointRemain;
    engine::Handle<UIButtonEffect> m_btnPointInitEffect, m_btnPointBuyEffect, m_btnPointApplyEffect;
    // Read once in SetInfo, then both shown on the label and passed to OnPointInitEvent, so the
    // price asked is the price shown.
    double m_dPointInitCost = 0;

    engine::Handle<UIBossRumbleEquipList> m_BossRumbleEquipItemList;
    // Must not be empty, as OnOpen selects the first.
    std::vector<UIInventoryTabWindow> m_Tab;
    engine::Handle<UIBossRumbleEquipAbilityList> m_BossRumbleEquipAbilityList;

    engine::Handle<engine::Node> m_transSlot;
    std::vector<engine::Handle<UIBossRumbleCoolTimeRewardItem>> m_listRewardItem;
    engine::Handle<engine::Label> m_labelNormalKeyCount, m_labelNormalKeyChargeRemainTime;
    // Both start together in SpendKey, but only the end of m_effectKey is waited for.
    engine::Handle<UIBossRumbleBattleStartKeyEffect> m_effectKey, m_effectKeyCost;

    CorvaneEventListenerDoubleParamReturn OnPointInitEvent, OnPointBuyEvent;
    CorvaneEventListener OnBossRumbleBattleStartEvent, OnCloseEvent;
    CorvaneEventListenerCOpenCoolTimeItemInfoParam2 OnCoolTimeRewardUnlockEvent;
    CorvaneEventListenerCOpenCoolTimeItemInfoIntParam OnCoolTimeRewardOpenImmedialtyEvent;
    CorvaneEventListenerCOpenCoolTimeItemInfoParam OnCoolTimeRewardEvent;
};
