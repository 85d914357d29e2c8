#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ItemInfo;
class UIButtonEffect;
class UICountAnimation;
class rtDataShop;

/// The base of the rows that sell one offer of the shop and show the player's stock of it.
class UIItemBuy : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init() {}
    virtual void SetLocalize() = 0;
    virtual void OnLanguageChange() { UpdateLabelCost(); }
    virtual void SetInfo(const rtDataShop* shopData, std::shared_ptr<ItemInfo> itemInfo);
    virtual void RefreshInfo() {}
    virtual void OnClickBuy() {}
    virtual void SetEnable(bool bEnable);
    void UpdateLabelCost();
    void ShowBuyEffect();
    double GetCost() const { return m_dCost; }

protected:
    void OnCreated() override;
    /// Has the counter follow the stock.
    void ShowStock();
    /// Shows how many one purchase brings.
    void SetBuyCount();

    const rtDataShop* m_rtShopData = nullptr;
    std::shared_ptr<ItemInfo> m_ItemInfo;
    double m_dCost = 0;
    bool m_bBuyEnable = false;
    engine::Handle<engine::Sprite> m_spriteIcon, m_spritePaymentIcon;
    engine::Handle<engine::Node> m_tranIcon;
    engine::Handle<engine::Label> m_labelName, m_labelDescription, m_labelCost, m_labelBuyCount;
    engine::Handle<UICountAnimation> m_CountAnimation;
    engine::Handle<UIButtonEffect> m_UIButtonEffect;
};
