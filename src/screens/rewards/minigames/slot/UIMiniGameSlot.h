#pragma once

#include "screens/rewards/minigames/UIMiniGameBase.h"
#include "screens/rewards/minigames/slot/UIMiniGameSlotLine.h"

class UICountAnimation;

/// Three reels with up to five pay lines. Each line pays for three symbols of a table row, or for a pair on the left.
class UIMiniGameSlot : public UIMiniGameBase {
public:
    /// `SGP_END` is never entered.
    enum SlotGamePhase { SGP_NONE, SGP_START, SGP_CHECK_SLOT, SGP_REWARD, SGP_END };

    void Describe(engine::Fields& fields) override;
    MiniGameType GetMiniGameType() const override { return MGT_Slot; }
    int GetPaymentCount() const override { return UIMiniGameBase::GetPaymentCount() * m_nLineCount; }
    bool IsGamePlaying() const override { return m_eGamePhase != SGP_NONE; }
    void OnClickStart() override;
    /// The medals are paid.
    void OnStartSlotGame();
    void OnClickLineUp();
    void OnClickLineDown();

private:
    static constexpr int m_nMaxSlotLineCount = 3, m_nMaxLineCount = 5;
    struct stRewardSlot {
        const rtDataItem* itemData;
        double dItemCount;
    };

    void OnCreated() override;
    void OnFrame() override;
    void Open() override;
    void SetButtonEnable(bool bEnable) override;
    void UpdateLine();
    void ShowLine(int nLine, bool bShown, float fAlpha);
    void PlaySpinSound() const;
    void RewardCombinationSlotItem(int nLine);
    void AddSlotRewardItem(const rtDataSlotGame& combination);
    void StartSlotGameReward();
    engine::Routine ShowSlotGameRewardEffect(stRewardSlot prize);
    /// The prize popup's OK: the next prize, or the end of the round.
    void StartGetReward();

    engine::Handle<UIMiniGameSlotLine> m_objSlotLinePrefabs;
    engine::Handle<engine::Node> m_tranSlotLineList, m_objWinEffect;
    engine::Handle<UIButtonEffect> m_btnEffectLinePlus, m_btnEffectLineMinus;
    engine::Handle<engine::Label> m_labelLine;
    engine::Handle<UICountAnimation> m_CountWinGold;
    std::array<engine::Handle<engine::Sprite>, m_nMaxLineCount> m_spriteLineNos, m_spriteLines;
    std::array<engine::Handle<UIMiniGameSlotLine>, m_nMaxSlotLineCount> m_listSlotLine;
    /// The prizes of this spin that are still to be shown.
    std::vector<stRewardSlot> m_listRewardItem;
    int m_nLineCount = 1;
    SlotGamePhase m_eGamePhase = SGP_NONE;
};
