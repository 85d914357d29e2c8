/*
 * Shows the artifacts page: offers on one side of the data flow, owned artifacts on the other,
 * both fed from the same player state. The page passes the token count to the shop panel and the
 * owned artifacts to a scrolling list, whose rows are refilled as the window moves. `SetInfo` has
 * to come first, since both refreshes read the player state it stores. The upgrade effect is
 * offered to every row, and each decides for itself whether it applies.
 */
#include "screens/campsite/artifacts/UIArtifactInfo.h"

#include "data/records/rtDataItem.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/items/ArtifactItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;

QUORVI_COMPONENT(UIArtifactItem);

void UIArtifactItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_labelLevel", m_labelLevel);
    fields.Add("m_labelAbility", m_labelAbility);
}

void UIArtifactItem::SetInfo(std::shared_ptr<ArtifactItemInfo> artifact) {
    m_ArtifactItemInfo = artifact;
    // The bonus is worked out from the artifact's row and its level, so it covers the whole level
    // and not just the last step.
    const auto bonus = ArtifactItemInfo::CalAbility(artifact->GetArtifactData(), artifact->GetItemLevel());
    const auto text = UIFuntion::GetAbilityStringAndValueString(bonus.m_eAbilityType, bonus.m_fValue, true);
    UIFuntion::ShowItemIcon(m_spriteIcon, artifact->GetItemData());
    m_labelName->SetKey(artifact->GetItemName());
    SetLabelText(m_labelLevel, engine::Format("Lv. {0}", artifact->GetItemLevel()));
    SetLabelText(m_labelAbility, engine::Format("{0} +{1}{2}", text.m_strName, text.m_strValue, text.m_strMark));
}

void UIArtifactItem::ShowUpgradeEffect(const rtDataArtifact* artifactData) {
    // The active test comes first, so the artifact of a hidden row is never looked at.
    if (!GetActive(this) || m_ArtifactItemInfo->GetArtifactData() != artifactData) return;
    EffectManager::AddEffectInPool("FX_UI_artifact", &m_spriteIcon->GetNode());
    PlayUISound("FX_artifact_upgrade");
}

QUORVI_COMPONENT(UIArtifactList);

void UIArtifactList::SetInfo(const ArtifactList& artifacts) {
    // Stored before the rows are shown, because `UpdateDragList` fills them from this member.
    m_listArtifact = artifacts;
    ShowRows(static_cast<int>(artifacts.size()));
}

void UIArtifactList::UpdateDragList(int nStartIndex) {
    // `i` counts through the whole list and not through the rows on screen, so one row shows
    // different artifacts as the window moves.
    FillWindow<UIArtifactItem>(nStartIndex, m_listArtifact.size(),
                               [this](UIArtifactItem& row, int i) { row.SetInfo(m_listArtifact[i]); });
}

void UIArtifactList::ShowUpgradeArtifactEffect(const rtDataArtifact* artifactData) {
    // The cast relies on every row being a `UIArtifactItem`, the type `FillWindow` is given above.
    for (UIListItemBase* row : m_listItem) static_cast<UIArtifactItem*>(row)->ShowUpgradeEffect(artifactData);
}

QUORVI_COMPONENT(UIArtifactInfo);

void UIArtifactInfo::Describe(engine::Fields& fields) {
    fields.Add("m_ArtifactBuy", m_ArtifactBuy);
    fields.Add("m_ArtifactList", m_ArtifactList);
    fields.Add("m_objEmpty", m_objEmpty);
}

void UIArtifactInfo::SetInfo(PlayerGameInfo* gameInfo, const ItemRecordList& offers) {
    m_getPlayerGameInfo = gameInfo;
    RefreshInfo(offers);
}

void UIArtifactInfo::RefreshInfo(const ItemRecordList& offers) {
    // New offers need the token count at once to set their buttons; the call below then brings the
    // owned list up to date.
    m_ArtifactBuy->SetInfo(offers, m_getPlayerGameInfo->GetToken());
    RefreshInfo();
}

void UIArtifactInfo::RefreshInfo() {
    m_ArtifactBuy->UpdateEnable(m_getPlayerGameInfo->GetToken());
    m_ArtifactList->SetInfo(*m_getPlayerGameInfo->m_listArtifact);
    SetActive(m_objEmpty, m_getPlayerGameInfo->m_listArtifact->empty());
}
