/*
 * Declares a shop panel and its slots, which are tied together by listeners. A click on a slot
 * travels through the slot's listener to whoever called the panel's `Init`, and the returned bool
 * tells the slot whether to celebrate. Token counts are passed in rather than looked up, so the
 * owner has to call `UpdateEnable` whenever they change.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerTypes.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CItemBaseInfo;
class UIButtonEffect;
class rtDataArtifact;

class UIArtifactBuyItem;
using CorvaneEventListenerUIArtifactBuyItemParam = engine::Listener<bool(UIArtifactBuyItem*)>;

/// The next level of one artifact, for sale.
class UIArtifactBuyItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// It hides when the tables no longer sell that level.
    void SetInfo(std::shared_ptr<CItemBaseInfo> offer, double dTokens);
    void UpdateEnable(double dTokens);
    const rtDataArtifact* GetData() const { return m_artifactData; }
    // The slot keeps the record alive, so the pointer holds only until another offer replaces it.
    const CItemBaseInfo* GetInfo() const { return m_ItemInfo.get(); }
    void OnClickBuyItem();

    CorvaneEventListenerUIArtifactBuyItemParam OnArtifactBuyItemEvent;

private:
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelAbility, m_labelPrice;
    engine::Handle<UIButtonEffect> m_UIButtonEffect;
    // Null before the first `SetInfo`, and also when the offer's index has no row.
    const rtDataArtifact* m_artifactData = nullptr;
    std::shared_ptr<CItemBaseInfo> m_ItemInfo;
    // In tokens, taken from the offered level's entry in the price list.
    int m_nPrice = 0;
};

/// The artifacts on offer, and the button that asks for others.
class UIArtifactBuy : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListenerUIArtifactBuyItemParam buyEvent, CorvaneEventListenerIntParam refreshEvent);
    void SetInfo(const ItemRecordList& offers, double dTokens);
    void UpdateEnable(double dTokens);
    // Passes on the cost read in `Init`; whether the gems suffice is not checked here.
    void OnClickRefreshArtifactBuyProductList() { OnRefreshItemEvent(m_nRefreshCost); }

private:
    std::vector<engine::Handle<UIArtifactBuyItem>> m_listArtifactBuyItem;
    // The template that each new slot is instantiated from.
    engine::Handle<UIArtifactBuyItem> m_PrefabsArtifactBuy;
    engine::Handle<engine::Label> m_labelRefreshPrice, m_labelArtifactBuyInfo;
    engine::Handle<UIButtonEffect> m_btnEffect;
    int m_nRefreshCost = 0;
    CorvaneEventListenerUIArtifactBuyItemParam OnArtifactBuyItemEvent;
    CorvaneEventListenerIntParam OnRefreshItemEvent;
};
