/*
 * Shows the account level and the counters for goods. UIMenuGoods::SetInfo builds the counters
 * from a template and keeps them in m_listGoods, where later updates and position queries find
 * them by goods type. It therefore has to run before SetGoods can show anything. The level goes
 * straight to UILevel, which also refits its plate to the new text.
 */
#include "ui/hud/UIMenuGoods.h"

#include <algorithm>
#include <cmath>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/text/TextLayout.h"
#include "ui/RUITools.h"
#include "ui/controls/UICountAnimation.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIGoods);
QUORVI_COMPONENT(UILevel);
QUORVI_COMPONENT(UIMenuGoods);

void UIGoods::Describe(engine::Fields& fields) {
    fields.Add("m_spriteGoods", m_spriteGoods);
    fields.Add("m_GoodsCount", m_GoodsCount);
}

void UIGoods::Init(const rtDataGoods& goodsData, bool bMeasureString) {
    m_eGoodsType = goodsData.m_GoodsType;
    UIFuntion::ShowItemIcon(m_spriteGoods, &goodsData);
    m_GoodsCount->Init(bMeasureString);
}

void UIGoods::SetValue(double dValue) { m_GoodsCount->SetMaxCount(dValue); }

void UILevel::Describe(engine::Fields& fields) {
    fields.Add("m_progressEXP", m_progressEXP);
    fields.Add("m_labelEXPRate", m_labelEXPRate);
    fields.Add("m_labelLevel", m_labelLevel);
    fields.Add("m_spritePlate", m_spritePlate);
}

void UILevel::OnCreated() {
    RUITools::SetLabelText(m_labelLevel, "Lv.1");
    RUITools::SetLabelText(m_labelEXPRate, "0%");
}

void UILevel::SetInfo(int nLevel, float fEXPRate, bool bMax) {
    // The rate is a fraction: 0.25 is shown as "25.0%". At the highest level only the text becomes
    // "MAX", while the bar still follows the rate.
    RUITools::SetFillAmount(m_progressEXP, fEXPRate);
    RUITools::SetLabelText(m_labelLevel, engine::Format("Lv.{0}", nLevel));
    RUITools::SetLabelText(m_labelEXPRate, bMax ? "MAX" : engine::Format("{0:F1}%", fEXPRate * 100));
    // This has to follow the new level text, because the fit measures what the label holds now.
    FitLevel();
}

// The plate holds the levels that play reaches. A longer one, as a file may hold, would be cut even at the smallest
// size a text is shown at: the plate then widens from its left edge over the bar, which is put away meanwhile, so
// that the level reads whole.
void UILevel::FitLevel() {
    if (!m_labelLevel || !m_spritePlate || !m_progressEXP) return;
    engine::Node &plate = m_spritePlate->GetNode(), &number = m_labelLevel->GetNode(), &bar = m_progressEXP->GetNode();
    // The template's shape is recorded once, before anything is resized. Each later fit starts
    // from it, so growth never adds up and a short level restores the original layout.
    if (!m_plateShape)
        m_plateShape = {plate.LocalPosition(), number.LocalPosition(), m_spritePlate->GetSize(),
                        m_labelLevel->GetSize()};
    const PlateShape& shape = *m_plateShape;
    const auto fontSize = static_cast<float>(std::max(1, m_labelLevel->FontSize()));
    // The width is what the line would take at the smallest font. The factor is capped at 1, so a
    // label whose font is already smaller is not scaled up.
    const float needed = m_labelLevel->LayOutLine(m_labelLevel->Text()).Extent().x *
                         std::min(1.0f, engine::TextLayout::kSmallestFont / fontSize);
    const auto* barBack = bar.Get<engine::Widget>();
    const float barEnd = bar.LocalPosition().x + (barBack ? barBack->Width() / 2.0f : 0);
    // Positions are taken as centres, hence the half widths. A plate at 0 that is 40 wide ends at
    // 20, and a bar at 70 that is 100 wide ends at 120, which leaves room for 100.
    const float room = barEnd - (shape.plateAt.x + shape.plateSize.x / 2.0f);
    // Two units are spare. A need of 57.3 against a number 50 wide gives 58 + 2 - 50 = 10: the
    // plate grows by 10 and moves right by 5, so its left edge stays put.
    const float growth = std::clamp(std::ceil(needed) + 2 - static_cast<float>(shape.numberSize.x), 0.0f, room);
    const engine::Vec3 shift(growth / 2, 0, 0);
    m_spritePlate->SetSize({shape.plateSize.x + static_cast<int>(growth), shape.plateSize.y});
    plate.SetLocalPosition(shape.plateAt + shift);
    m_labelLevel->SetSize({shape.numberSize.x + static_cast<int>(growth), shape.numberSize.y});
    number.SetLocalPosition(shape.numberAt + shift);
    bar.SetActive(growth <= 0);
}

void UIMenuGoods::Describe(engine::Fields& fields) {
    fields.Add("m_tranGoods", m_tranGoods);
    fields.Add("m_UILevel", m_UILevel);
    fields.Add("m_goodsTemplate", m_goodsTemplate);
    fields.Operation("OnClickOpenShop", &UIMenuGoods::OnClickOpenShop);
}

void UIMenuGoods::SetInfo() {
    constexpr int kGold = 1001, kGem = 1002, kToken = 1003;
    CreateGoods(kToken, 0, false);
    CreateGoods(kGem, 1, false);
    CreateGoods(kGold, 2, true);
}

void UIMenuGoods::CreateGoods(int nGoodsIndex, int nIndex, bool bMeasureString) {
    const auto* goodsData = CorvaneDataManager::Row<rtDataGoods>(nGoodsIndex);
    // Goods without a row leave their place empty and get no counter.
    if (!goodsData) return;
    UIGoods& goods = engine::Instantiate(*m_goodsTemplate, m_tranGoods.at(nIndex));
    goods.GetNode().ResetLocalPose();
    goods.Init(*goodsData, bMeasureString);
    m_listGoods.emplace_back(&goods);
}

UIGoods* UIMenuGoods::FindGoods(GOODS_TYPE eType) const {
    for (UIGoods* goods : m_listGoods)
        if (goods->GetGoodsType() == eType) return goods;
    return nullptr;
}

void UIMenuGoods::SetGoods(GOODS_TYPE eType, double dValue) {
    if (UIGoods* goods = FindGoods(eType)) goods->SetValue(dValue);
}

engine::Vec3 UIMenuGoods::GetGoodsPosition(GOODS_TYPE eType) const {
    const UIGoods* goods = FindGoods(eType);
    return goods ? goods->GetPos() : engine::Vec3();
}
