#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Sprite.h"
#include "foundation/math/Fader.h"
#include "screens/rewards/minigames/UIMiniGameBase.h"

/// A prize on the wheel.
class UIMiniGameRouletteItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(std::string_view strIconName, int nCount);

private:
    engine::Handle<engine::Sprite> m_spriteItemIcon;
    engine::Handle<engine::Label> m_labelItemCount;
};

/// A wheel of ten prizes, which comes to rest on the one that was drawn before the spin. Speeds are negative, since it
/// turns clockwise.
class UIMiniGameRoulette : public UIMiniGameBase {
public:
    enum RoulettePhase { RP_NONE, RP_READY, RP_START, RP_STOP, RP_STOP_FINISH, RP_REWARD };

    void Describe(engine::Fields& fields) override;
    MiniGameType GetMiniGameType() const override { return MGT_Roulette; }
    bool IsGamePlaying() const override { return m_eRoulettePhase >= RP_START; }
    void OnClickStart() override;
    /// The medals are paid; the prize lies at that position.
    void OnRouletteStart(const rtData* rewardData, int nIndex);
    void OnClickStop();

private:
    void OnCreated() override;
    void OnFrame() override;
    void Open() override;
    void CreateRouletteItem(const rtDataRoulette& prize, int nPosition, int nPrizeCount);
    void RouletteStart(int nIndex);
    void Spin();
    void SlowDown();
    void RunOut();
    void SetAngle(float fAngle);
    void ShowStop(bool bShow);
    void RattleBar(float fSpeed);
    void SettleBar();
    engine::Routine StartGetRewardPopup();
    /// The prize popup's OK: the round is over.
    void StartGetReward() { EndRound(); }
    void EndRound();

    engine::Handle<engine::Node> m_objStart, m_objStop, m_transRouletteBoard, m_transItemGird;
    engine::Handle<UIButtonEffect> m_btnEffectStop;
    engine::Handle<UIMiniGameRouletteItem> m_transRoulettePrefabs;
    engine::Handle<engine::ClipPlayer> m_aniBar;
    /// The wheel's speed, and its angle while it stops.
    Fader m_RouletteFader;
    FaderSpeed m_RouletteEndFader;
    const rtDataRoulette* m_RewardRouletteItem = nullptr;
    float m_fAngle = 0, m_fRewardAngle = 0, m_fAutoStopTime = 0;
    float m_fRouletteRotationSpeed = 0, m_fRouletteRotationLastSpeed = 0;
    RoulettePhase m_eRoulettePhase = RP_NONE;
};
