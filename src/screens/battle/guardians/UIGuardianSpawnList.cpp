/*
 * Fills a list with one row per guardian record and runs each row's spawn button. A row has two
 * states, held in m_bSpawn: while it is false OnFrame sets the cooldown bar and the buttons anew
 * each frame, and once OnSpawn is granted the row is left alone until OnDespawnGuardian clears the
 * flag.
 */
#include "screens/battle/guardians/UIGuardianSpawnList.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataUnit.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/messages/UIMessage.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIGuardianSpawnListItem);
QUORVI_COMPONENT(UIGuardianSpawnList);

void UIGuardianSpawnListItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_spriteIconB", m_spriteIconB);
    fields.Add("m_spriteButton", m_spriteButton);
    fields.Add("m_progressCoolTime", m_progressCoolTime);
    fields.Add("m_objSpawn", m_objSpawn);
    fields.Add("m_objDespawn", m_objDespawn);
    fields.Operation("OnSpawn", &UIGuardianSpawnListItem::OnSpawn);
    fields.Operation("OnDespawn", &UIGuardianSpawnListItem::OnDespawn);
}

void UIGuardianSpawnListItem::SetLocalize() {
    RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_Guardian_Spawn", "$strKey_UI_Inventory_UnEquip"});
}

void UIGuardianSpawnListItem::SetInfo(const rtDataGuardian* guardianData,
                                      CorvaneEventListeneGuardianDataParam spawnEvent,
                                      CorvaneEventListenerIntParam despawnEvent) {
    // The row keeps only the pointer, so the record must outlive it; it is also read right below
    // and may not be null.
    m_dataGuardian = guardianData;
    OnSpawnGuardianEvent = std::move(spawnEvent);
    OnDespawnGuardianEvent = std::move(despawnEvent);
    RUITools::SetLabelText(m_labelName, ToLocalize(guardianData->m_strName));
    RUITools::SetSprite(m_spriteIcon, guardianData->m_IconName);
    RUITools::SetSprite(m_spriteIconB, guardianData->m_IconName);
    // The second sprite shows the same icon in gray.
    m_spriteIconB->SetGray(true);
    RUITools::SetSprite(m_spriteButton, "Btn_Blue");
}

void UIGuardianSpawnListItem::OnFrame() {
    // A spawned row keeps the buttons that OnSpawn set, and its cooldown stands still.
    if (m_bSpawn) return;
    m_dRemainTime -= engine::DeltaTime();
    // With a cooldown of 10 and 4 left this gives 0.6. At 0 or less the bar is full and the
    // division is skipped, so a cooldown of 0 does no harm.
    const double dProgress = m_dRemainTime > 0 ? 1 - m_dRemainTime / m_dSpawnCoolTime : 1;
    RUITools::SetFillAmount(m_progressCoolTime, static_cast<float>(dProgress));
    RUITools::SetActive(m_objSpawn, dProgress >= 1);
    RUITools::SetActive(m_objDespawn, false);
}

void UIGuardianSpawnListItem::OnSpawn() {
    if (!OnSpawnGuardianEvent) return;
    // A refusal shows the message and leaves m_bSpawn false, so the row can be tried again.
    if (!OnSpawnGuardianEvent(m_dataGuardian))
        return UIMessageString::Show(ToLocalize("$strKey_UI_Guardian_SpawnMaxError"));
    m_bSpawn = true;
    // OnFrame no longer touches the buttons once m_bSpawn is set, so they are switched here.
    RUITools::SetActive(m_objSpawn, false);
    RUITools::SetActive(m_objDespawn, true);
}

void UIGuardianSpawnList::SetInfo(PlayerGameInfo*, const CorvaneEventListeneGuardianDataParam& spawnEvent,
                                  const CorvaneEventListenerIntParam& despawnEvent) {
    const auto guardians = CorvaneDataManager::Rows<rtDataGuardian>().ToList();
    FillAll<UIGuardianSpawnListItem>(guardians.size(), [&](UIGuardianSpawnListItem& row, int i) {
        row.GetNode().SetName(engine::ToText(guardians[i]->Index));
        RUITools::ChangeLayers(&row, "UIOver1");
        row.SetInfo(guardians[i], spawnEvent, despawnEvent);
    });
}

void UIGuardianSpawnList::OnDespawnGuardian(int nGuardianIndex) {
    // The cast relies on SetInfo filling the list with rows of this one type.
    for (UIListItemBase* row : m_listItem)
        static_cast<UIGuardianSpawnListItem*>(row)->OnDespawnGuardian(nGuardianIndex);
}
