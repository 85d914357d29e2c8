#pragma once

#include "engine/core/Curve.h"
#include "engine/widgets/Touch.h"
#include "player/PlayerListeners.h"
#include "player/records/ItemRecords.h"
#include "ui/popups/UIPopUp.h"

namespace engine {
class Sprite;
}
class UIButtonPressed;
class UIRewardBoxList;

using CorvaneEventListenerRewardItemInfoParam = engine::Listener<void(const ItemRecordList&)>;

/// The chest from which the player taps the waiting rewards, one by one. Left alone, it closes by itself.
class UIRewardBox : public UIPopUp, public engine::TouchListener {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_REWARD_BOX; }
    void InitPopup() override;
    void UpdateAndroidKey(AndroidKeyReult keyState) override;
    void OnPress(bool) override { m_fAutoCloseWaitTime = kAutoCloseTime; }

    using UIPopUp::Init;
    /// The first listener must grant the reward and take it off the list. The second hears once what is left at the
    /// close.
    void Init(CorvaneEventListenerCItemBaseInfoParam rewardBoxOpenEvent,
              CorvaneEventListenerRewardItemInfoParam rewadSaveEvent);
    /// The list is the player's own and is not copied.
    void SetInfo(const ItemRecordList& listStageRewardItem);
    void ShowClearEffect();
    void OnClickChest();
    void OnRewardSave();

private:
    static constexpr float kAutoCloseTime = 5;

    void OnCreated() override;
    void OnFrame() override;
    void SetLocalize() override;
    void SetNextRewardBox();
    void UpdateChest();
    void FitStrip(int nRewards);
    int RemainCount() const { return m_listStageRewardItem ? static_cast<int>(m_listStageRewardItem->size()) : 0; }
    engine::Routine Bounce();

    const ItemRecordList* m_listStageRewardItem = nullptr;
    engine::Handle<UIRewardBoxList> m_RewardBoxList;
    engine::Handle<engine::Label> m_labelRemainCount;
    engine::Handle<UIButtonPressed> m_btnPressed;
    engine::Handle<engine::Sprite> m_spriteChest, m_spriteTray;
    std::string m_strClosedChestSprite, m_strOpenChestSprite;
    engine::Handle<engine::Label> m_labelHint;
    engine::Handle<engine::Node> m_objChestLight, m_tranChest;
    engine::Curve m_ScaleCurve = engine::Curve::Linear({{0, 0}, {1, 1}});
    bool m_bUseScaleCurve = false;
    float m_fScaleTime = 0, m_fAutoCloseWaitTime = kAutoCloseTime;
    CorvaneEventListenerCItemBaseInfoParam OnRewardBoxOpenEvent;
    CorvaneEventListenerRewardItemInfoParam OnRewadSaveEvent;
};
