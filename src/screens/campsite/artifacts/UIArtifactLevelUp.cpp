/*
 * Fills the popup that announces an artifact's new level. `SetInfo` stores the name's text key and
 * the level instead of the finished sentence, so that a language change can build the description
 * again without the artifact.
 */
#include "screens/campsite/artifacts/UIArtifactLevelUp.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/items/ItemInfo.h"
#include "ui/RUITools.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIArtifactLevelUp);

void UIArtifactLevelUp::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_labelLevelCount", m_labelLevelCount);
}

void UIArtifactLevelUp::SetInfo(const ItemInfo& artifact) {
    m_strNameKey = artifact.GetItemName();
    m_nLevel = artifact.GetItemLevel();
    UIFuntion::ShowItemIcon(m_spriteIcon, artifact.GetItemData());
    SetDescription();
    SetLabelText(m_labelLevelCount, m_nLevel);
}

void UIArtifactLevelUp::OnLanguageChange() {
    UIPopUp::OnLanguageChange();
    SetDescription();
}

void UIArtifactLevelUp::SetDescription() {
    // The language may change before `SetInfo` has run, and then there is nothing to describe yet.
    if (m_strNameKey.empty()) return;
    // The name is translated first and then placed in the translated sentence, so both follow the
    // current language.
    SetLabelText(m_labelDescription,
                 ToLocalize("$strKey_UI_Atrifact_LevelUp_Description", ToLocalize(m_strNameKey), m_nLevel));
}
