/*
 * Tells the player of another game and opens its address on the device when OK is clicked; SetInfo
 * only switches the reward display, and no reward is given here.
 */
#include "ui/extras/UIMoreGame.h"

#include "BuildSettings.h"
#include "engine/scene/World.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIMoreGame);

void UIMoreGame::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_objMoreGameReward", m_objMoreGameReward);
    fields.Operation("OnClickOK", &UIMoreGame::OnClickOK);
}

void UIMoreGame::SetLocalize() { LocalizeLabels({"$strKey_UI_MoreGame", "$strKey_UI_Download"}); }

void UIMoreGame::SetInfo(bool bReward) { RUITools::SetActive(m_objMoreGameReward, bReward); }

void UIMoreGame::OnClickOK() { engine::TheWorld().GetDevice().OpenLink(BuildSettings::kOtherGameAddress); }
