/*
 * Spins the wheel to a prize that is known before it moves. OnClickStart asks the owner for a
 * round and OnRouletteStart answers with the prize, after which OnFrame advances the phases from
 * spinning through slowing down to running out. One fader supplies the speed and the other the
 * remaining way, so the wheel can slow down smoothly and still end at the planned angle. The
 * popup's OK calls EndRound, which makes the wheel ready again.
 */
#include "screens/rewards/minigames/roulette/UIMiniGameRoulette.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"

QUORVI_COMPONENT(UIMiniGameRouletteItem);
QUORVI_COMPONENT(UIMiniGameRoulette);

namespace {
constexpr int kPrizes = 10;
constexpr float kTurn = 360, kPrizeRadius = 187, kSpeedChangeTime = 2, kCrawlingSpeed = -30;
/// Passes of the pointer's clip for each degree that the wheel turns.
constexpr float kRattleRate = 0.009f, kLastRattleRate = 0.01f;
}  // namespace

void UIMiniGameRouletteItem::Describe(engine::Fields& fields) {
    fields.Add("m_spriteItemIcon", m_spriteItemIcon);
    fields.Add("m_labelItemCount", m_labelItemCount);
}

void UIMiniGameRouletteItem::SetInfo(std::string_view strIconName, int nCount) {
    RUITools::SetSprite(m_spriteItemIcon, strIconName);
    m_labelItemCount->SetText(VelmorFuntion::PositionalNumber(nCount));
}

void UIMiniGameRoulette::Describe(engine::Fields& fields) {
    UIMiniGameBase::Describe(fields);
    fields.Add("m_objStart", m_objStart);
    fields.Add("m_objStop", m_objStop);
    fields.Add("m_btnEffectStop", m_btnEffectStop);
    fields.Add("m_transRouletteBoard", m_transRouletteBoard);
    fields.Add("m_transItemGird", m_transItemGird);
    fields.Add("m_transRoulettePrefabs", m_transRoulettePrefabs);
    fields.Add("m_aniBar", m_aniBar);
    fields.Operation("OnClickStop", &UIMiniGameRoulette::OnClickStop);
}

void UIMiniGameRoulette::OnCreated() {
    const auto prizes = CorvaneDataManager::Rows<rtDataRoulette>();
    int nPosition = 0;
    // The layout divides the circle by the number of rows and RouletteStart by kPrizes, so the two
    // agree for a table of ten rows.
    for (const rtDataRoulette* prize : prizes)
        if (nPosition < kPrizes) CreateRouletteItem(*prize, nPosition++, prizes.size());
    // The tuning values are positive speeds, negated here to turn the wheel clockwise.
    m_fRouletteRotationSpeed = -CorvaneDataManager::TuningFloat("UIMiniGameRouletteSpeed");
    m_fRouletteRotationLastSpeed = -CorvaneDataManager::TuningFloat("UIMiniGameRouletteLastSpeed");
}

void UIMiniGameRoulette::CreateRouletteItem(const rtDataRoulette& prize, int nPosition, int nPrizeCount) {
    UIMiniGameRouletteItem& shown = engine::Instantiate(*m_transRoulettePrefabs, m_transItemGird);
    const rtDataItem* item = prize.linkRouletteItem.GetData();
    shown.SetInfo(item ? item->m_strIconName : "", prize.m_nItemCount);
    shown.GetNode().SetLocalPosition(VelmorFuntion::GetRoundDirection2D(nPosition, nPrizeCount, true) * kPrizeRadius);
    // Turns the prize along with its place on the rim: of ten, position 3 is at -108 degrees.
    shown.GetNode().SetLocalAngles({0, 0, -nPosition * kTurn / nPrizeCount});
}

void UIMiniGameRoulette::Open() {
    SetAngle(0);
    EndRound();
}

void UIMiniGameRoulette::EndRound() {
    m_eRoulettePhase = RP_NONE;
    m_RewardRouletteItem = nullptr;
    m_aniBar->Stop();
    m_aniBar->SetTime(0);
    ShowStop(false);
    SetButtonEnable(true);
    SetBatting(1);
}

void UIMiniGameRoulette::OnClickStart() {
    if (m_eRoulettePhase != RP_NONE) return;
    // A start that the owner refuses leaves the wheel waiting until the game is chosen again.
    m_eRoulettePhase = RP_READY;
    // The phase is set first because the listener may call OnRouletteStart at once, and that
    // accepts only RP_READY.
    OnMiniGameStartEvent(m_MiniGameData, m_nBattingCount);
}

void UIMiniGameRoulette::OnRouletteStart(const rtData* rewardData, int nIndex) {
    if (m_eRoulettePhase != RP_READY) return;
    // The cast also yields null for a row of another type, and the wheel then does not start.
    m_RewardRouletteItem = dynamic_cast<const rtDataRoulette*>(rewardData);
    if (!m_RewardRouletteItem) return;
    SetButtonEnable(false);
    RouletteStart(nIndex);
}

void UIMiniGameRoulette::RouletteStart(int nIndex) {
    constexpr int kScatter = 16;
    m_RouletteFader.Start(0, m_fRouletteRotationSpeed, kSpeedChangeTime, VelmorMath::easeInCubic);
    m_eRoulettePhase = RP_START;
    // A slot is 36 degrees wide, so a scatter of up to 16 stays within the 18 on either side of
    // its middle. Index 3 with a scatter of 5 gives 360 - 113 = 247.
    m_fRewardAngle = kTurn - (nIndex * kTurn / kPrizes + engine::RandomInt(-kScatter, kScatter));
    m_fAutoStopTime = 5;
}

// Reached from the button or from Spin when its time runs out; the phase check makes the first one
// count.
void UIMiniGameRoulette::OnClickStop() {
    if (m_eRoulettePhase != RP_START) return;
    const float fSpeed = m_RouletteFader.GetCurValue();
    // Two whole turns are added so that there is always way left to slow down in. For 247 the goal
    // is -967, which wraps to 113 and brings the prize at -108 to within 5 degrees of upright.
    m_RouletteEndFader.Start(m_fAngle, -(m_fRewardAngle + 2 * kTurn), fSpeed);
    m_RouletteFader.Start(fSpeed, m_fRouletteRotationLastSpeed, kSpeedChangeTime, VelmorMath::easeInCubic);
    m_eRoulettePhase = RP_STOP;
    m_btnEffectStop->SetEnable(false);
}

void UIMiniGameRoulette::OnFrame() {
    // Both faders advance before the phase is handled, so each step works with this frame's
    // values.
    m_RouletteFader.Update(engine::DeltaTime());
    m_RouletteEndFader.Update(engine::DeltaTime());
    switch (m_eRoulettePhase) {
        case RP_START: return Spin();
        case RP_STOP: return SlowDown();
        case RP_STOP_FINISH: return RunOut();
        case RP_REWARD: return SettleBar();
        default: return;
    }
}

void UIMiniGameRoulette::Spin() {
    const float fSpeed = m_RouletteFader.GetCurValue();
    SetAngle(m_fAngle + fSpeed * engine::DeltaTime());
    // Less means faster here: with a last speed of -200 the button appears at -201, not at -199.
    if (fSpeed < m_fRouletteRotationLastSpeed) ShowStop(true);
    RattleBar(-fSpeed * kRattleRate);
    m_fAutoStopTime -= engine::DeltaTime();
    if (m_fAutoStopTime <= 0) OnClickStop();
}

void UIMiniGameRoulette::SlowDown() {
    // Only the pace changes; the goal set in OnClickStop stays.
    m_RouletteEndFader.SetSpeed(m_RouletteFader.GetCurValue());
    SetAngle(m_RouletteEndFader.GetCurValue());
    RattleBar(-m_RouletteFader.GetCurValue() * kRattleRate);
    if (m_RouletteEndFader.IsDoing()) return;
    // One more whole turn from the goal ends on the same prize.
    m_RouletteEndFader.Start(m_fAngle, m_fAngle - kTurn, m_fRouletteRotationLastSpeed);
    m_eRoulettePhase = RP_STOP_FINISH;
}

void UIMiniGameRoulette::RunOut() {
    constexpr float kSettleAngle = 15;
    SetAngle(m_RouletteEndFader.GetCurValue());
    // Braking is spread over the final turn in proportion to the angle covered, so half of the
    // last speed is gone halfway round.
    const float fBraking = m_fRouletteRotationLastSpeed / kTurn * m_RouletteEndFader.GetDeltaValue();
    // Speeds are negative, so std::min picks the faster: of -12 and -30 it takes -30. Without this
    // floor the wheel would creep ever slower towards its goal.
    const float fSpeed = std::min(m_RouletteEndFader.GetCurSpeed() + fBraking, kCrawlingSpeed);
    m_RouletteEndFader.SetSpeed(fSpeed);
    // At -30 the rate would be 0.3; it is held at 1 so that the bar still finishes its swing.
    m_aniBar->SetSpeed(std::max(1.0f, -fSpeed * kLastRattleRate));
    if (m_RouletteEndFader.GetValueGap() < kSettleAngle) SettleBar();
    if (m_RouletteEndFader.IsDoing()) return;
    // Leaving RP_STOP_FINISH keeps the popup from being started again on the next frame, while
    // OnFrame goes on settling the bar.
    m_eRoulettePhase = RP_REWARD;
    StartRoutine(StartGetRewardPopup());
}

void UIMiniGameRoulette::SetAngle(float fAngle) {
    m_fAngle = engine::Wrap(fAngle, kTurn);
    m_transRouletteBoard->SetLocalAngles({0, 0, m_fAngle});
}

void UIMiniGameRoulette::ShowStop(bool bShow) {
    m_objStart->SetActive(!bShow);
    m_objStop->SetActive(bShow);
    m_btnEffectStop->SetEnable(bShow);
}

void UIMiniGameRoulette::RattleBar(float fSpeed) {
    m_aniBar->Play("roulettebarStart");
    m_aniBar->SetSpeed(fSpeed);
}

void UIMiniGameRoulette::SettleBar() {
    // Stops the bar only near the end of a pass, so that it does not jump back from mid-swing. A
    // normalized time of 3.97 wraps to 0.97 and qualifies.
    if (!m_aniBar->IsPlaying() || engine::Wrap(m_aniBar->NormalizedTime(), 1) <= 0.95f) return;
    m_aniBar->SetTime(0);
    m_aniBar->Stop();
}

engine::Routine UIMiniGameRoulette::StartGetRewardPopup() {
    co_await engine::Seconds(1.5f);
    // The count is widened to double before the bet multiplies it, which avoids integer overflow.
    // The row has to stay set until here; EndRound clears it.
    ShowPrize(m_RewardRouletteItem->linkRouletteItem.GetData(),
              static_cast<double>(m_RewardRouletteItem->m_nItemCount) * m_nBattingCount,
              {this, &UIMiniGameRoulette::StartGetReward});
}
