/*
 * Rolls the credits up to one stop at a time. SetInfo puts the scroll back and AimAtNextStop picks
 * the stop from the rewards already found; OnFrame moves there and OnMoveEnd ends the roll. At a
 * box, OnSecretReward grants the reward, and the end of its popup aims the roll at the following
 * stop. The false end is recorded by reaching it, so the real end takes a later SetInfo.
 */
#include "ui/extras/UICredit.h"

#include "data/CorvaneDataManager.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/rewards/UIBaseReward.h"
#include "ui/rewards/UISecretReward.h"

QUORVI_COMPONENT(UICreditLabel);
QUORVI_COMPONENT(UICredit);

namespace {

constexpr int kFirstBox = 60000, kSecondBox = 60001, kFalseEnd = 60002;
constexpr float kRollSpeed = 50, kPauseAfterReward = 10;

bool IsFound(int nIndex) { return PlayerGameInfo::Instance()->IsGetedSecretReward(nIndex); }

/// Shows a box, armed with its reward or already opened.
void ShowBox(UISecretReward& box, int nIndex) {
    box.GetNode().SetActive(true);
    IsFound(nIndex) ? box.OnSecreRewardDone() : box.SetInfo(nIndex);
}

}  // namespace

void UICredit::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_tranCreditScroll", m_tranCreditScroll);
    fields.Add("m_tranLast", m_tranLast);
    fields.Add("m_UISecretReward", m_UISecretReward);
    fields.Add("m_UISecretReward2", m_UISecretReward2);
    fields.Add("m_tranFakeThankYou", m_tranFakeThankYou);
}

void UICredit::OnCreated() {
    UIPopUp::OnCreated();
    m_tranLast->SetActive(true);
    for (engine::Node* hidden : {&m_UISecretReward->GetNode(), &m_UISecretReward2->GetNode(), m_tranFakeThankYou.Get()})
        hidden->SetActive(false);
    m_UISecretReward->SetSpriteName("Item_Box_03", "Item_Box_03_1");
    m_UISecretReward2->SetSpriteName("Item_Box_02", "Item_Box_03_1");
    for (UISecretReward* box : {m_UISecretReward.Get(), m_UISecretReward2.Get()})
        box->SetEvent({this, &UICredit::OnSecretReward});
    // Kept so that SetInfo can start again from the top after an earlier roll.
    m_vCreditScroll = m_tranCreditScroll->LocalPosition();
}

void UICredit::SetLocalize() {
    int nLine = 0;
    // Hidden lines are numbered too, or the keys of those after them would shift. The first line
    // takes $strKey_Credit000.
    for (const UICreditLabel* line : m_tranCreditScroll->GetAllBelow<UICreditLabel>(engine::Search::IncludeHidden))
        RUITools::SetLabelText(line->GetNode().Get<engine::Label>(),
                               CorvaneDataManager::ToLocalize(engine::Format("$strKey_Credit{0:000}", nLine++)));
}

int UICredit::SetPosAndDepth(const engine::Vec3& position, int depth) {
    m_vOrgPopupPos = position;
    return UIPopUp::SetPosAndDepth(position + engine::kRight * 8000.0f, depth);
}

void UICredit::SetInfo() {
    m_tranCreditScroll->SetLocalPosition(m_vCreditScroll);
    m_fWaitTime = 0;
    AimAtNextStop();
}

void UICredit::AimAtNextStop() {
    const engine::Node* stop = m_tranLast.Get();
    if (!IsFound(kFirstBox)) {
        ShowBox(*m_UISecretReward, kFirstBox);
        stop = &m_UISecretReward->GetNode();
    } else if (!IsFound(kSecondBox)) {
        ShowBox(*m_UISecretReward, kFirstBox);
        ShowBox(*m_UISecretReward2, kSecondBox);
        stop = &m_UISecretReward2->GetNode();
    } else if (!IsFound(kFalseEnd)) {
        ShowBox(*m_UISecretReward, kFirstBox);
        ShowBox(*m_UISecretReward2, kSecondBox);
        m_tranFakeThankYou->SetActive(true);
        stop = m_tranFakeThankYou.Get();
    } else {
        // Only the first box goes; what an earlier roll showed further down stays, opened and unarmed.
        m_UISecretReward->GetNode().SetActive(false);
    }
    // The scroll moves up as far as the stop lies below it: a stop at y = -1200 gives 1200, 24
    // seconds from 0 at 50 a second.
    m_fStopY = -stop->LocalPosition().y;
    m_bActive = true;
}

void UICredit::OnFrame() {
    if (m_fWaitTime > 0) {
        m_fWaitTime -= engine::DeltaTime();
    } else if (m_bActive) {
        engine::Vec3 position = m_tranCreditScroll->LocalPosition();
        // std::min makes the last step land on m_fStopY itself, which the exact comparison below
        // relies on.
        position.y = std::min(position.y + kRollSpeed * engine::DeltaTime(), m_fStopY);
        m_tranCreditScroll->SetLocalPosition(position);
        if (position.y == m_fStopY) OnMoveEnd();
    }
}

void UICredit::OnMoveEnd() {
    m_bActive = false;
    if (m_tranFakeThankYou->IsActive()) PlayerGameInfo::Instance()->SetSecretReward(kFalseEnd);
}

void UICredit::OnSecretReward(UISecretReward* box, int nIndex) {
    // m_bActive stays set through the pause after a reward as well, so a box answers only while
    // the roll rests.
    if (m_bActive) return;
    box->OnSecreRewardDone();
    if (UIBaseReward* popup = GrantSecretReward(nIndex))
        popup->SetEvent(CorvaneEventListener(this, &UICredit::OnSecretRewardDone));
}

void UICredit::OnSecretRewardDone() {
    // Once the false end is found too, this does not move the roll on to the real end.
    if (IsFound(kSecondBox) && IsFound(kFalseEnd)) return;
    AimAtNextStop();
    m_fWaitTime = kPauseAfterReward;
}
