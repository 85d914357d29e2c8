/*
 * Runs a box that can be opened once, and grants the reward behind it. A press only reports the
 * box and its index to the listener; the box turns to its open sprite when OnSecreRewardDone is
 * called from outside. GrantSecretReward stands apart from the box: it works from the row index
 * alone and does not touch the widget.
 */
#include "ui/rewards/UISecretReward.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "player/economy/ContentsManager.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/popups/PopUpManager.h"
#include "ui/rewards/UIBaseReward.h"

QUORVI_COMPONENT(UISecretReward);

using CorvaneDataManager::ToLocalize;

void UISecretReward::Describe(engine::Fields& fields) {
    fields.Add("m_btnSecretReward", m_btnSecretReward);
    fields.Add("m_spriteSecretReward", m_spriteSecretReward);
    fields.Operation("OnClickReward", &UISecretReward::OnClickReward);
}

void UISecretReward::SetSpriteName(std::string strDefaultName, std::string strOpenName) {
    m_strSpriteDefaulName = std::move(strDefaultName);
    m_strSpriteOpenName = std::move(strOpenName);
}

void UISecretReward::SetInfo() {
    m_bRewardDone = false;
    Show(m_strSpriteDefaulName);
}

void UISecretReward::SetInfo(int nIndex) {
    m_nSecretRewardIndex = nIndex;
    SetInfo();
}

void UISecretReward::OnClickReward() {
    // The flag starts as true, so a box ignores presses until SetInfo has armed it. It is set
    // again only by OnSecreRewardDone, not by the press itself.
    if (!m_bRewardDone) OnSecretRewardEvent(this, m_nSecretRewardIndex);
}

void UISecretReward::OnSecreRewardDone() {
    m_bRewardDone = true;
    Show(m_strSpriteOpenName);
}

void UISecretReward::Show(const std::string& strSpriteName) {
    // Without a name the box keeps the sprite it has, so a box may go without an open or default
    // picture.
    if (strSpriteName.empty()) return;
    // When both are bound, only the button's normal sprite is changed.
    if (m_btnSecretReward) {
        m_btnSecretReward->SetNormalSprite(strSpriteName);
    } else if (m_spriteSecretReward) {
        m_spriteSecretReward->SetSpriteName(strSpriteName);
    }
}

UIBaseReward* GrantSecretReward(int nIndex) {
    const auto* secret = CorvaneDataManager::Row<rtDataSecretReward>(nIndex);
    // An unknown row and a row whose item link leads nowhere both end as a null item, so past the
    // next check secret is known to be valid too.
    const rtDataItem* item = secret ? secret->linkRewardItem.GetData() : nullptr;
    if (!item) return nullptr;
    // Recording the grant saves, so the item comes first: no save ever holds the one without the other.
    ContentsManager::Instance()->AddItem(item, secret->m_RewardItemCount);
    PlayerGameInfo::Instance()->SetSecretReward(nIndex);

    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIBaseReward>(UI_BASE_REWARD);
    // The reward is already granted here. If the popup cannot be opened the answer is null all the
    // same, so null does not prove that nothing was given.
    if (popup)
        popup->SetInfo(item, secret->m_RewardItemCount, ToLocalize("$strKey_UI_Congratulation"),
                       ToLocalize("$strKey_UI_Message_SecretReward_Description", ToLocalize(item->m_strName),
                                  secret->m_RewardItemCount));
    return popup;
}
