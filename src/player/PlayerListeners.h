/*
 * Names the callback signatures for goods checks, shop purchases, items, quests, timed chests and
 * cloud requests, together with the result that a cloud request hands to its listener. Most of
 * them pass records as shared pointers, so a listener may keep one beyond the call.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Listener.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerTypes.h"

/// How a request to the cloud slot ended.
struct stResultCloudData {
    /// The request was a read.
    bool m_bRestore = false;
    // Starts as false, so a result that nobody fills in reads as a failure.
    bool m_bSuccess = false;
    // Kept apart from m_bSuccess, so that a request that went through can still report that there
    // is no data.
    bool m_bIsHaveData = false;
    engine::DateTime m_LastSaveDateTime;
};

/// The listeners whose signatures the player state and the transaction controller fix.
using CorvaneEventListenerstResultCloudDataParam = engine::Listener<void(stResultCloudData)>;
using CorvaneEventListenerCheckGoods = engine::Listener<bool(GOODS_TYPE, double dCost, bool bShowShop)>;
using CorvaneEventListenerShopItemDataIntParam = engine::Listener<void(const rtDataShop*, int nCount)>;
using CorvaneEventListeneItemDataDoubleParamItemInfo =
    engine::Listener<std::shared_ptr<ItemInfo>(const rtDataItem*, double dCount)>;
using CorvaneEventListenerCItemBaseInfoParam = engine::Listener<void(std::shared_ptr<CItemBaseInfo>)>;
using CorvaneEventListenertQuestInfoParam = engine::Listener<void(std::shared_ptr<QuestInfo>)>;
using CorvaneEventListenerQuestInfoQuestTypeParam = engine::Listener<void(std::shared_ptr<QuestInfo>, QuestKindType)>;
using CorvaneEventListenerCOpenCoolTimeItemInfoParam = engine::Listener<void(std::shared_ptr<COpenCoolTimeItemInfo>)>;
using CorvaneEventListenerCOpenCoolTimeItemInfoIntParam =
    engine::Listener<void(std::shared_ptr<COpenCoolTimeItemInfo>, int)>;
using CorvaneEventListenerCOpenCoolTimeItemInfoParam2 =
    engine::Listener<void(std::shared_ptr<COpenCoolTimeItemInfo>, CorvaneEventListenerCOpenCoolTimeItemInfoParam)>;
