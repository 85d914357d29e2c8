/*
 * Keeps one icon for each buff added and spaces the shown ones in a row. AddBuff and SubBuff match
 * icons by buff index, show or hide one, and then call SortPosition, while a UIBuff refreshes its
 * own bar in OnFrame. Whether an icon is in use is told by its node being active, with no separate
 * flag.
 */
#include "ui/hud/UIBuffManager.h"

#include <algorithm>

#include "battle/buffs/Buff.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/helpers/Layout.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIBuff);
QUORVI_COMPONENT(UIBuffManager);

namespace {

bool IsShown(const UIBuff* icon) { return icon->GetNode().IsActive(); }

}  // namespace

void UIBuff::Describe(engine::Fields& fields) {
    fields.Add("m_spriteBuffIcon", m_spriteBuffIcon);
    fields.Add("m_spriteBuffIconB", m_spriteBuffIconB);
    fields.Add("m_spriteBuffLine", m_spriteBuffLine);
    fields.Add("m_progressBuff", m_progressBuff);
    fields.Add("m_panelIcon", m_panelIcon);
}

void UIBuff::SetInfo(Buff* buff) {
    m_Buff = buff;
    m_nBuffIndex = buff->GetBuffIndex();
    Show(buff->GetBuffIconName(), buff->GetBuffLineName());
}

void UIBuff::SetData(const rtDataBuff* buffData) {
    if (buffData) Show(buffData->m_strIconName, UIFuntion::GetBuffLine(buffData));
}

void UIBuff::Show(const std::string& strIconName, std::string_view strLineName) {
    // An icon named fire needs both sprites, fire_on and fire_off.
    RUITools::SetSprite(m_spriteBuffIcon, strIconName + "_on");
    RUITools::SetSprite(m_spriteBuffIconB, strIconName + "_off");
    RUITools::SetSprite(m_spriteBuffLine, strLineName);
}

void UIBuff::SetPanelDepth(int nDepth) {
    if (m_panelIcon) m_panelIcon->SetDepth(nDepth);
}

void UIBuff::OnFrame() {
    // An icon filled by SetData alone has no buff, so its bar is left as it is.
    if (m_Buff && m_Buff->IsActive())
        RUITools::SetFillAmount(m_progressBuff, m_Buff->GetRemainTime(), m_Buff->GetBuffTime());
}

void UIBuffManager::Describe(engine::Fields& fields) {
    fields.Add("m_tranBuffList", m_tranBuffList);
    fields.Add("m_buffTemplate", m_buffTemplate);
}

bool UIBuffManager::AddBuff(Buff* buff) {
    if (!buff || IsActiveUIBuff(buff)) return false;
    UIBuff* icon = GetDeactiveUIBuff();
    // The list grows only when no icon is hidden, so it is as long as the most buffs shown at
    // once.
    if (!icon) icon = m_listUIBuff.emplace_back(&engine::Instantiate(*m_buffTemplate, m_tranBuffList));
    // Must come before SortPosition, which passes over hidden icons.
    icon->GetNode().SetActive(true);
    icon->SetInfo(buff);
    SortPosition();
    return true;
}

void UIBuffManager::SubBuff(Buff* buff) {
    if (!buff) return;
    RUITools::SetActive(FindShown(buff), false);
    SortPosition();
}

UIBuff* UIBuffManager::FindShown(const Buff* buff) const {
    // A hidden icon still holds its last index, so it must not be matched.
    for (UIBuff* icon : m_listUIBuff)
        if (IsShown(icon) && icon->GetBuffIndex() == buff->GetBuffIndex()) return icon;
    return nullptr;
}

UIBuff* UIBuffManager::GetDeactiveUIBuff() const {
    const auto hidden = std::find_if_not(m_listUIBuff.begin(), m_listUIBuff.end(), IsShown);
    return hidden == m_listUIBuff.end() ? nullptr : hidden->Get();
}

int UIBuffManager::GetNextIndex() const {
    return static_cast<int>(std::count_if(m_listUIBuff.begin(), m_listUIBuff.end(), IsShown));
}

void UIBuffManager::SortPosition() {
    constexpr float kGap = 59;
    const int nShown = GetNextIndex();
    int nPlace = 0;
    // Order follows the list, not arrival: with A, B, C shown and B ended, a new D takes B's icon
    // and stands between A and C.
    for (UIBuff* icon : m_listUIBuff)
        if (IsShown(icon)) icon->SetPosition({VelmorFuntion::GetPosForCenterSort(nShown, nPlace++, kGap), 0, 0});
}
