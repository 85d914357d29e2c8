/*
 * Plays a round of the slot game, from paying the bet to handing out the prizes. A click on start
 * raises the start event, and OnStartSlotGame then sets the reels turning. From there OnFrame
 * watches the reels; once they have all stopped it checks the chosen pay lines, gathers the prizes
 * in m_listRewardItem and hands over to StartSlotGameReward. Prizes are shown one at a time, with
 * the popup's callback leading back for the next. m_eGamePhase ties this together: while it is not
 * SGP_NONE, the bet, line and start actions here do nothing.
 */
#include "screens/rewards/minigames/slot/UIMiniGameSlot.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "presentation/sound/AudioManager.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UICountAnimation.h"

QUORVI_COMPONENT(UIMiniGameSlot);

namespace {

/// The row that each pay line crosses on each reel, from the top.
constexpr int kPayLines[5][3] = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
constexpr const char *kStartSound = "FX_slot_spin_start", *kLoopSound = "FX_slot_spin_loop",
                     *kEndSound = "FX_slot_spin_loop_end";

}  // namespace

// The reels in m_listSlotLine are not among these fields, because OnCreated makes them from the
// prefab.
void UIMiniGameSlot::Describe(engine::Fields& fields) {
    UIMiniGameBase::Describe(fields);
    fields.Add("m_objSlotLinePrefabs", m_objSlotLinePrefabs);
    fields.Add("m_tranSlotLineList", m_tranSlotLineList);
    fields.Add("m_objWinEffect", m_objWinEffect);
    fields.Add("m_btnEffectLinePlus", m_btnEffectLinePlus);
    fields.Add("m_btnEffectLineMinus", m_btnEffectLineMinus);
    fields.Add("m_labelLine", m_labelLine);
    fields.Add("m_CountWinGold", m_CountWinGold);
    fields.Add("m_spriteLineNos", m_spriteLineNos);
    fields.Add("m_spriteLines", m_spriteLines);
    fields.Operation("OnClickLineUp", &UIMiniGameSlot::OnClickLineUp);
    fields.Operation("OnClickLineDown", &UIMiniGameSlot::OnClickLineDown);
}

// Index i is also the reel's column in kPayLines, so the order in which the reels are placed
// decides how the diagonal lines run.
void UIMiniGameSlot::OnCreated() {
    for (int i = 0; i < m_nMaxSlotLineCount; ++i) {
        m_listSlotLine[i] = &engine::Instantiate(*m_objSlotLinePrefabs, m_tranSlotLineList);
        m_listSlotLine[i]->GetNode().SetLocalPosition(
            {VelmorFuntion::GetPosForCenterSort(m_nMaxSlotLineCount, i, 94), 0, 0});
    }
}

// The reels are filled here, before a spin can start, because StartSlotSpin goes through their
// items at once.
void UIMiniGameSlot::Open() {
    for (UIMiniGameSlotLine* reel : m_listSlotLine) reel->SetInfo();
    m_nLineCount = 1;
    UpdateLine();
    SetButtonEnable(true);
    m_objWinEffect->SetActive(false);
}

void UIMiniGameSlot::SetButtonEnable(bool bEnable) {
    UIMiniGameBase::SetButtonEnable(bEnable);
    m_btnEffectLinePlus->SetEnable(bEnable);
    m_btnEffectLineMinus->SetEnable(bEnable);
}

void UIMiniGameSlot::UpdateLine() {
    m_labelLine->SetText(CorvaneDataManager::ToLocalize("$strKey_UI_MiniGame_Line", m_nLineCount));
    UpdateBatting();
    for (int nLine = 0; nLine < m_nMaxLineCount; ++nLine) ShowLine(nLine, nLine < m_nLineCount, 0.4f);
}

void UIMiniGameSlot::ShowLine(int nLine, bool bShown, float fAlpha) {
    for (engine::Sprite* sprite : {m_spriteLineNos[nLine], m_spriteLines[nLine]}) {
        RUITools::SetActive(sprite, bShown);
        sprite->SetAlpha(fAlpha);
    }
}

void UIMiniGameSlot::OnClickLineUp() {
    if (IsGamePlaying() || m_nLineCount == m_nMaxLineCount) return;
    // The count goes up before CanPay is asked, so that the answer is about the larger bet, and
    // comes back down on a refusal.
    ++m_nLineCount;
    if (!CanPay()) --m_nLineCount;
    UpdateLine();
}

void UIMiniGameSlot::OnClickLineDown() {
    if (IsGamePlaying()) return;
    m_nLineCount = std::max(m_nLineCount - 1, 1);
    UpdateLine();
}

void UIMiniGameSlot::OnClickStart() {
    // This asks for a start and moves no reel. The phase stays SGP_NONE until OnStartSlotGame
    // runs.
    if (!IsGamePlaying()) OnMiniGameStartEvent(m_MiniGameData, m_nBattingCount * m_nLineCount);
}

void UIMiniGameSlot::OnStartSlotGame() {
    if (IsGamePlaying()) return;
    m_CountWinGold->SetInfo(0);
    // Dims the lines that won in the last round.
    UpdateLine();
    m_objWinEffect->SetActive(false);
    AudioManager::Instance()->AddSoundSetting(kEndSound, 1);
    PlayUISound(kStartSound);
    // The spin times are 3, 5 and 7 seconds, so the reels come to rest one after another from the
    // first to the last.
    for (int i = 0; i < m_nMaxSlotLineCount; ++i) StartRoutine(m_listSlotLine[i]->StartSlotSpin(3.0f + 2 * i));
    m_eGamePhase = SGP_START;
    SetButtonEnable(false);
}

// Does its work only in SGP_START. SGP_CHECK_SLOT lasts no longer than this call, since
// StartSlotGameReward sets the next phase before it returns.
void UIMiniGameSlot::OnFrame() {
    if (m_eGamePhase != SGP_START) return;
    // The lines can't be read until the last reel is at rest, since GetSlotArray relies on the
    // symbol that each reel has drawn.
    if (std::ranges::any_of(m_listSlotLine, &UIMiniGameSlotLine::IsSpine)) return PlaySpinSound();
    m_eGamePhase = SGP_CHECK_SLOT;
    for (int nLine = 0; nLine < m_nLineCount; ++nLine) RewardCombinationSlotItem(nLine);
    if (!m_listRewardItem.empty()) PlayUISound("FX_slot_result");
    StartSlotGameReward();
}

// The start sound plays out first, and the loop follows once neither of the two is heard.
// IsLastSpine stays true for a reel that has stopped, so the end sound waits for the slowest reel
// to draw its symbol.
void UIMiniGameSlot::PlaySpinSound() const {
    AudioManager& audio = *AudioManager::Instance();
    if (std::ranges::all_of(m_listSlotLine, &UIMiniGameSlotLine::IsLastSpine)) {
        audio.SoundStop(kLoopSound);
        audio.SoundPlay(kEndSound);
    } else if (!audio.IsSoundPlaying(kStartSound) && !audio.IsSoundPlaying(kLoopSound)) {
        audio.SoundPlay(kLoopSound, true);
    }
}

void UIMiniGameSlot::RewardCombinationSlotItem(int nLine) {
    std::array<UIMiniGameSlotItem*, m_nMaxSlotLineCount> cells;
    std::array<SlotGameCombinationType, m_nMaxSlotLineCount> symbols;
    for (size_t reel = 0; reel < cells.size(); ++reel) {
        cells[reel] = m_listSlotLine[reel]->GetSlotArray()[kPayLines[nLine][reel]];
        symbols[reel] = cells[reel]->GetSlotItemType();
    }

    size_t nMatched = 0;
    const rtDataSlotGame* pair = nullptr;
    for (const rtDataSlotGame* row : CorvaneDataManager::Rows<rtDataSlotGame>()) {
        const auto& wanted = row->m_arrayCombination;
        // Every row that matches all three symbols adds its prize, so the loop does not stop at
        // the first.
        if (wanted.size() >= symbols.size() && std::equal(symbols.begin(), symbols.end(), wanted.begin())) {
            AddSlotRewardItem(*row);
            nMatched = symbols.size();
        } else if (!pair && wanted.size() == 2 && wanted[0] == symbols[0] && symbols[0] == symbols[1]) {
            pair = row;
        }
    }
    // A pair pays only when no row matched all three symbols, and then only the first pair row in
    // the table counts. This has to wait until the loop ends, because a full match may come after
    // the pair.
    if (nMatched == 0 && pair) {
        AddSlotRewardItem(*pair);
        nMatched = 2;
    }
    // A pair lights the first two cells, a full match all three.
    for (size_t reel = 0; reel < nMatched; ++reel) cells[reel]->ShowSelectWin(true);
    if (nMatched > 0) ShowLine(nLine, true, 1);
}

// Adds up prizes of the same item, so that they share one popup. At a bet of 2, two lines that
// each pay 5 of an item give 5 * 2 + 5 * 2 = 20. The number of lines is no factor here, since each
// winning line makes its own call.
void UIMiniGameSlot::AddSlotRewardItem(const rtDataSlotGame& combination) {
    const rtDataItem* item = combination.linkSlotGameRewardItem.GetData();
    if (!item) return;
    auto prize = std::ranges::find(m_listRewardItem, item, &stRewardSlot::itemData);
    if (prize == m_listRewardItem.end()) prize = m_listRewardItem.insert(prize, {item, 0});
    prize->dItemCount += static_cast<double>(combination.m_nRewardItemCount) * m_nBattingCount;
}

// Shows the next prize, or ends the round when none is left. It runs once after the reels stop and
// again after each prize popup, and the buttons stay off until it finds the list empty.
void UIMiniGameSlot::StartSlotGameReward() {
    m_eGamePhase = m_listRewardItem.empty() ? SGP_NONE : SGP_REWARD;
    if (m_eGamePhase == SGP_NONE) return SetButtonEnable(true);

    // Copied, because the erase below destroys the element.
    const stRewardSlot prize = m_listRewardItem.front();
    m_listRewardItem.erase(m_listRewardItem.begin());
    if (const auto* goods = prize.itemData->As<rtDataGoods>(); goods && goods->m_GoodsType == GT_GOLD) {
        // The counter does not count up from 0.
        m_CountWinGold->SetMaxCount(1);
        m_CountWinGold->SetMaxCount(prize.dItemCount);
    }
    m_objWinEffect->SetActive(true);
    StartRoutine(ShowSlotGameRewardEffect(prize));
}

// The prize is taken by value, since the routine goes on for three seconds after its caller has
// returned.
engine::Routine UIMiniGameSlot::ShowSlotGameRewardEffect(stRewardSlot prize) {
    co_await engine::Seconds(3);
    ShowPrize(prize.itemData, prize.dItemCount, {this, &UIMiniGameSlot::StartGetReward});
}

void UIMiniGameSlot::StartGetReward() {
    StartSlotGameReward();
    // IsGamePlaying is still true while another prize is on show. After the last one, a bet that
    // can no longer be paid falls back to one line at the lowest stake.
    if (IsGamePlaying() || CanPay()) return;
    m_nBattingCount = m_nLineCount = 1;
    UpdateLine();
}
