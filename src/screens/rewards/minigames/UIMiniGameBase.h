#pragma once

#include "data/records/rtDataMiniGame.h"
#include "ui/rewards/UIBaseReward.h"

class UIButtonEffect;
class UIButtonPressed;

using CorvaneEventListenerMiniGameDataParam = engine::Listener<void(const rtDataMiniGame*)>;
using CorvaneEventListenerMiniGameDataIntParam = engine::Listener<void(const rtDataMiniGame*, int nBatting)>;

/// A game's panel in the hall, with its bet. It never touches the player's record: one listener charges and calls the
/// game back, the other grants.
class UIMiniGameBase : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    virtual MiniGameType GetMiniGameType() const = 0;
    /// Each time the game is chosen.
    void Init(const rtDataMiniGame* miniGameData, engine::Camera* camera,
              CorvaneEventListenerMiniGameDataIntParam startEvent, CorvaneEventListeneItemDataDoubleParam rewardEvent);
    void RefreshInfo(double dMedalCount) { m_dMedalCount = dMedalCount; }
    /// The medals that a start will cost.
    virtual int GetPaymentCount() const { return m_MiniGameData->m_MiniGameCost * m_nBattingCount; }
    /// From the charge until the prize is shown or paid. Meanwhile the bet stands and the hall stays.
    virtual bool IsGamePlaying() const { return false; }

    virtual void OnClickStart() = 0;
    void OnClickBattingUp();
    void OnClickBattingDown();
    void OnClickBattingMax();
    void OnClickBattingClear();

protected:
    void OnFirstFrame() override;
    /// Makes the game ready for its first round.
    virtual void Open() = 0;
    void UpdateBatting();
    void SetBatting(int nCount);
    /// Of the start and betting buttons.
    virtual void SetButtonEnable(bool bEnable);
    bool CanPay() const { return m_dMedalCount >= GetPaymentCount(); }

    /// Shows the prize, and calls `onConfirmed` once it is granted.
    void ShowPrize(const rtDataItem* item, double dCount, const std::string& strDescription,
                   CorvaneEventListener onConfirmed);
    /// The same with the usual text.
    void ShowPrize(const rtDataItem* item, double dCount, CorvaneEventListener onConfirmed);

    const rtDataMiniGame* m_MiniGameData = nullptr;
    engine::Handle<engine::Camera> m_MiniGameCamera;
    int m_nBattingCount = 1;
    CorvaneEventListenerMiniGameDataIntParam OnMiniGameStartEvent;

private:
    /// That the table allows and the medals pay for.
    int HighestBatting() const;

    double m_dMedalCount = 0;
    CorvaneEventListeneItemDataDoubleParam OnMiniGameRewardEvent;
    engine::Handle<UIButtonEffect> m_btnEffectStart, m_btnEffectPlus, m_btnEffectMinus, m_btnEffectMaxBatting,
        m_btnEffectClearBatting;
    engine::Handle<UIButtonPressed> m_UIButtonPlusPressed, m_UIButtonMinusPressed;
    engine::Handle<engine::Label> m_labelBetting, m_labelPaymentCount;
};
