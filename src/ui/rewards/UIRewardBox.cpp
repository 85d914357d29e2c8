#include "ui/rewards/UIRewardBox.h"

#include <algorithm>

#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonPressed.h"
#include "ui/rewards/UIRewardBoxList.h"

QUORVI_COMPONENT(UIRewardBox);

void UIRewardBox::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_RewardBoxList", m_RewardBoxList);
    fields.Add("m_labelRemainCount", m_labelRemainCount);
    fields.Add("m_btnPressed", m_btnPressed);
    fields.Add("m_spriteChest", m_spriteChest);
    fields.Add("m_objChestLight", m_objChestLight);
    fields.Add("m_tranChest", m_tranChest);
    fields.Add("m_ScaleCurve", m_ScaleCurve);
    fields.Add("m_strOpenChestSprite", m_strOpenChestSprite);
    fields.Add("m_spriteTray", m_spriteTray);
    fields.Add("m_labelHint", m_labelHint);
    fields.Operation("OnClickChest", &UIRewardBox::OnClickChest);
    fields.Operation("OnRewardSave", &UIRewardBox::OnRewardSave);
}

void UIRewardBox::OnCreated() {
    UIPopUp::OnCreated();
    m_RewardBoxList->Init();
    m_RewardBoxList->SetEvent({this, &UIRewardBox::OnPress});
    if (m_spriteChest) m_strClosedChestSprite = m_spriteChest->GetSpriteName();
}

void UIRewardBox::SetLocalize() {
    LocalizeLabels(
        {"$strKey_UI_RewardBox_Description", "$strKey_UI_RewardBox_RemainBoxCount", "$strKey_UI_RewardBox_Name"});
}

void UIRewardBox::InitPopup() {
    m_bUseScaleCurve = false;
    m_tranChest->SetLocalScale(engine::Vec3(1));
    m_fAutoCloseWaitTime = kAutoCloseTime;
}

void UIRewardBox::Init(CorvaneEventListenerCItemBaseInfoParam rewardBoxOpenEvent,
                       CorvaneEventListenerRewardItemInfoParam rewadSaveEvent) {
    OnRewardBoxOpenEvent = std::move(rewardBoxOpenEvent);
    OnRewadSaveEvent = std::move(rewadSaveEvent);
    m_btnPressed->SetEvent({this, &UIRewardBox::OnClickChest});
}

void UIRewardBox::SetInfo(const ItemRecordList& listStageRewardItem) {
    m_listStageRewardItem = &listStageRewardItem;
    m_RewardBoxList->InitData();
    FitStrip(RemainCount());
    SetNextRewardBox();
    UpdateChest();
}

void UIRewardBox::ShowClearEffect() {
    AudioManager::Instance()->SoundPlay("FX_quest_clear");
    // At the popup's place, and in its drawing, so that it falls under what the popup says.
    EffectManager::AddEffectInPool("FX_UI_quest_Sucsess", &GetNode());
}

void UIRewardBox::OnClickChest() {
    if (!OnRewardBoxOpenEvent || RemainCount() == 0 || IsClosing()) return;
    m_fScaleTime = 0;
    if (!m_bUseScaleCurve) StartRoutine(Bounce());
    const auto reward = m_listStageRewardItem->front();
    m_RewardBoxList->SetInfo(*reward);
    OnRewardBoxOpenEvent(reward);
    SetNextRewardBox();
    UpdateChest();
}

engine::Routine UIRewardBox::Bounce() {
    constexpr float kBounceTime = 0.2f;
    // The lid stands open while the chest jumps, and stays open once it is empty.
    if (m_spriteChest && !m_strOpenChestSprite.empty()) m_spriteChest->SetSpriteName(m_strOpenChestSprite);
    for (m_bUseScaleCurve = true; m_fScaleTime < kBounceTime;) {
        m_tranChest->SetLocalScale(engine::Vec3(m_ScaleCurve.Evaluate(m_fScaleTime)));
        m_fScaleTime += engine::UnscaledDeltaTime();
        co_await engine::NextFrame();
    }
    // It keeps the curve's last sample before the end, where the template's curve is back at rest.
    m_bUseScaleCurve = false;
    UpdateChest();
}

void UIRewardBox::SetNextRewardBox() {
    RUITools::SetLabelText(m_labelRemainCount, RemainCount());
    m_fAutoCloseWaitTime = kAutoCloseTime;
}

void UIRewardBox::UpdateChest() {
    const bool bLeft = RemainCount() > 0;
    RUITools::SetAlpha(m_spriteChest, bLeft ? 1 : 0.5f);
    RUITools::SetActive(m_objChestLight, bLeft);
    // Nothing is left to tap for once the chest is empty: the OK button is then the one thing to do.
    RUITools::SetActive(m_labelHint, bLeft);
    if (m_spriteChest && !m_bUseScaleCurve && !m_strOpenChestSprite.empty())
        m_spriteChest->SetSpriteName(bLeft ? m_strClosedChestSprite : m_strOpenChestSprite);
}

// The tray is as wide as the rewards that will lie in it, up to the width that it scrolls in, and they stand in its
// middle until they fill it.
void UIRewardBox::FitStrip(int nRewards) {
    constexpr int kTile = 124, kMargin = 24, kMostInView = 5, kFirstWhenFull = -254;
    const int nInView = std::clamp(nRewards, 1, kMostInView);
    if (m_spriteTray) m_spriteTray->SetWidth(nInView * kTile + kMargin);
    engine::Node& strip = m_RewardBoxList->GetNode();
    const engine::Vec3 at = strip.LocalPosition();
    strip.SetLocalPosition({-kFirstWhenFull - (nInView - 1) * kTile / 2.0f, at.y, at.z});
}

void UIRewardBox::OnFrame() {
    if (!IsClosing() && (m_fAutoCloseWaitTime -= engine::DeltaTime()) <= 0) OnRewardSave();
}

// The battle waits for the save listener, so the back key must not close the popup without it.
void UIRewardBox::UpdateAndroidKey(AndroidKeyReult keyState) {
    if (keyState == AKR_Back) OnRewardSave();
}

void UIRewardBox::OnRewardSave() {
    if (IsClosing()) return;
    if (m_listStageRewardItem) std::exchange(OnRewadSaveEvent, {})(*m_listStageRewardItem);
    Close();
}
