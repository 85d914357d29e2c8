#include "ui/hud/UIMenuGoods.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ProgressBar.h"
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
}

void UILevel::OnCreated() {
    RUITools::SetLabelText(m_labelLevel, "Lv.1");
    RUITools::SetLabelText(m_labelEXPRate, "0%");
}

void UILevel::SetInfo(int nLevel, float fEXPRate, bool bMax) {
    RUITools::SetFillAmount(m_progressEXP, fEXPRate);
    RUITools::SetLabelText(m_labelLevel, engine::Format("Lv.{0}", nLevel));
    RUITools::SetLabelText(m_labelEXPRate, bMax ? "MAX" : engine::Format("{0:F1}%", fEXPRate * 100));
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
