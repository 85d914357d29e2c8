#pragma once

#include <optional>
#include <vector>

#include "data/records/CommDefine.h"
#include "engine/scene/Node.h"
#include "foundation/CorvaneEventListener.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine
class UICountAnimation;
class rtDataGoods;

/// The counter of one kind of goods.
class UIGoods : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const rtDataGoods& goodsData, bool bMeasureString);
    void SetValue(double dValue);
    GOODS_TYPE GetGoodsType() const { return m_eGoodsType; }
    engine::Vec3 GetPos() const { return GetNode().Position(); }

private:
    GOODS_TYPE m_eGoodsType{};
    engine::Handle<engine::Sprite> m_spriteGoods;
    engine::Handle<UICountAnimation> m_GoodsCount;
};

/// The account level, and how far it is to the next.
class UILevel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(int nLevel, float fEXPRate, bool bMax);

private:
    void OnCreated() override;
    /// Widens the plate over the bar for a level that it cannot hold, and puts both back for one that it can.
    void FitLevel();

    engine::Handle<engine::ProgressBar> m_progressEXP;
    engine::Handle<engine::Label> m_labelEXPRate, m_labelLevel;
    engine::Handle<engine::Sprite> m_spritePlate;
    /// The plate's and its number's places and sizes as the template gives them; known once a level is shown.
    struct PlateShape {
        engine::Vec3 plateAt, numberAt;
        engine::Size plateSize, numberSize;
    };
    std::optional<PlateShape> m_plateShape;
};

/// The bar along the top of the screen: level, gold, gems and tokens.
class UIMenuGoods : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetEvent(CorvaneEventListener openShopEvent) { OnOpenShopEvent = std::move(openShopEvent); }
    /// Builds the three counters.
    void SetInfo();
    void CreateGoods(int nGoodsIndex, int nIndex, bool bMeasureString);
    /// Goods without a counter are ignored, and lie at the origin.
    void SetGoods(GOODS_TYPE eType, double dValue);
    engine::Vec3 GetGoodsPosition(GOODS_TYPE eType) const;
    void SetLevelInfo(int nLevel, float fEXPRate, bool bMax) { m_UILevel->SetInfo(nLevel, fEXPRate, bMax); }
    void OnClickOpenShop() { OnOpenShopEvent(); }

private:
    UIGoods* FindGoods(GOODS_TYPE eType) const;

    std::vector<engine::Handle<engine::Node>> m_tranGoods;
    std::vector<engine::Handle<UIGoods>> m_listGoods;
    engine::Handle<UILevel> m_UILevel;
    engine::Handle<UIGoods> m_goodsTemplate;
    CorvaneEventListener OnOpenShopEvent;
};
