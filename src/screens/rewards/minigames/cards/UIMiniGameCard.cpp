/*
 * Plays the card game: one card tells how many picks the player gets, and those picks then turn
 * game cards that give gold or further picks. DrawRound settles the whole outcome before a card is
 * turned, and the taps only reveal it in order. A round runs from OnClickStart through the owner's
 * listener to OnCardGameStart, DrawRound, ShowPicks, Spread, the taps, Reveal and the prize. Three
 * members keep it in step: m_eCardGamePhase decides when a start counts, m_objBlock shuts out
 * taps, and m_nIconsInFlight makes the round wait for amounts still on their way.
 */
#include "screens/rewards/minigames/cards/UIMiniGameCard.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "player/economy/GoodsText.h"
#include "player/formulas/Formulas.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/hud/UIGetItem.h"

QUORVI_COMPONENT(UIMiniGameCard);

using CorvaneDataManager::Tuning;

namespace {

constexpr int kPickGroup = 1, kGameGroup = 2;

/// None from an empty list.
const rtDataCardGame* GetRandomCardOne(const CardRows& list) {
    // The roll is made against the sum of this list alone, so the weights need not add up to a
    // fixed number. With 10, 30 and 60 the sum is 100; once the 60 is drawn, the other two share
    // 40.
    int32_t nTotal = 0;
    for (const rtDataCardGame* row : list) nTotal += row->m_CardGameItemWeight;
    return FirstToReach(list, &rtDataCardGame::m_CardGameItemWeight, engine::RandomInt(0, nTotal));
}

/// Draws without putting back, and further for each pick card, while the pool and the cards on the table last.
CardRows GetRandomCard(CardRows pool, double dCount) {
    // The order counts, because OnOpenCard hands these rows out one tap at a time. The pool is the
    // function's own copy, so erasing from it leaves the full list for the next round.
    CardRows drawn;
    // The limit is worked out again on each pass, because dCount can grow inside the loop. With 3
    // picks, a drawn pick card worth 2 raises the draws to 5. Fractions are cut off.
    while (std::ssize(drawn) < std::min<double>(std::trunc(dCount), UIMiniGameCardList::kGameCards)) {
        const rtDataCardGame* row = GetRandomCardOne(pool);
        if (!row) break;
        drawn.push_back(row);
        std::erase(pool, row);
        if (row->m_ItemType == CGIT_Pick) dCount += std::trunc(row->m_dValue);
    }
    return drawn;
}

// The cast is unchecked, so the list may only pass cards of this type here.
UIMiniGameCardItem& Own(UICardItem* card) { return static_cast<UIMiniGameCardItem&>(*card); }

}  // namespace

void UIMiniGameCard::Describe(engine::Fields& fields) {
    UIMiniGameBase::Describe(fields);
    fields.Add("m_CardList", m_CardList);
    fields.Add("m_labelGoldCount", m_labelGoldCount);
    fields.Add("m_labelPickCount", m_labelPickCount);
    fields.Add("m_objBlock", m_objBlock);
    fields.Add("m_objStart", m_objStart);
    fields.Add("m_objRemainPickCount", m_objRemainPickCount);
    fields.Add("m_UIGetItemManager", m_UIGetItemManager);
}

void UIMiniGameCard::OnCreated() {
    for (const rtDataCardGame* row : CorvaneDataManager::Rows<rtDataCardGame>()) {
        if (row->m_nGroup == kPickGroup) m_listPick.push_back(row);
        if (row->m_nGroup == kGameGroup) m_listCard.push_back(row);
    }
}

void UIMiniGameCard::Open() {
    m_eCardGamePhase = CGP_NONE;
    // Worked out once each time the game is chosen, so all rounds until then use the same base
    // gold.
    m_dBaseMonsterRewardGold = GlobalFuntion::CalAbility(
        static_cast<float>(PlayerGameInfo::Instance()->GetSurvivalModeLiveDay()),
        Tuning("MonsterBaseAbiliyDropGoldMinValue"), Tuning("MonsterBaseAbiliyDropGoldUpValuePerLevel"),
        Tuning("MonsterBaseAbiliyDropGoldMinValueUpValueRatePerLevel"));
    ClearRound();
    ShowPlaying(false);
    StartRoutine(ReadyCard());
}

void UIMiniGameCard::ClearRound() {
    m_selectPickCard = nullptr;
    m_listSelectCard.clear();
    m_dGetGoldCount = 0;
    m_nPickCount = m_nSelectPickCount = 0;
    UpdateCount();
}

void UIMiniGameCard::UpdateCount() {
    // A pick that is still flying to the counter may be used already.
    RUITools::SetLabelText(m_labelPickCount, std::max(m_nPickCount, 0));
    m_labelGoldCount->SetText(UIFuntion::GetMeasureString(m_dGetGoldCount));
}

void UIMiniGameCard::ShowPlaying(bool bPlaying) {
    m_objStart->SetActive(!bPlaying);
    m_objRemainPickCount->SetActive(bPlaying);
    m_objBlock->SetActive(false);
    SetButtonEnable(!bPlaying);
}

engine::Routine UIMiniGameCard::ReadyCard() {
    // Taps and buttons stay shut until the cards are dealt, after which ShowPlaying opens both
    // again.
    m_objBlock->SetActive(true);
    SetButtonEnable(false);
    co_await m_CardList->SetInfo();
    ShowPlaying(false);
}

void UIMiniGameCard::OnClickStart() {
    const CardGamePhase eBefore = m_eCardGamePhase;
    if (eBefore != CGP_NONE && eBefore != CGP_END) return;
    // A start that the owner refuses leaves the table waiting, and it must be chosen in the hall again.
    m_eCardGamePhase = eBefore == CGP_NONE ? CGP_READY : CGP_RESTART_READY;
    // The phase has to change before this call, because the owner calls OnCardGameStart before it
    // returns, and that method ignores any phase but the two ready ones.
    OnMiniGameStartEvent(m_MiniGameData, m_nBattingCount);
}

void UIMiniGameCard::OnCardGameStart() {
    if (m_eCardGamePhase != CGP_READY && m_eCardGamePhase != CGP_RESTART_READY) return;
    ShowPlaying(true);
    // A first round finds the table as Open left it and can draw at once. A later one must first
    // clear the old results and reset the cards.
    if (m_eCardGamePhase == CGP_READY) return DrawRound();
    StartRoutine(ShowReStart());
}

engine::Routine UIMiniGameCard::ShowReStart() {
    m_eCardGamePhase = CGP_RESTART;
    ClearRound();
    co_await m_CardList->ReStartCardGame();
    DrawRound();
}

void UIMiniGameCard::DrawRound() {
    m_eCardGamePhase = CGP_START;
    m_selectPickCard = GetRandomCardOne(m_listPick);
    // With no pick card the drawn list stays empty, so after the spread AwaitCard finds 0 of 0
    // cards turned and goes straight to Reveal.
    if (!m_selectPickCard) {
        StartRoutine(Spread());
        return;
    }
    m_listSelectCard = GetRandomCard(m_listCard, m_selectPickCard->m_dValue);
    StartRoutine(m_CardList->StartSelectPick({this, &UIMiniGameCard::OnOpenPickCard},
                                             {this, &UIMiniGameCard::OnOpenedPickCard}));
}

bool UIMiniGameCard::OnOpenPickCard(UICardItem* card) {
    // Only the first tap counts. The block raised below stays up until AwaitCard lowers it after
    // the spread.
    if (m_objBlock->IsActive()) return false;
    Own(card).SetSelectCardData(m_selectPickCard, 1, true);
    m_objBlock->SetActive(true);
    return true;
}

void UIMiniGameCard::OnOpenedPickCard(UICardItem* card) { StartRoutine(ShowPicks(&Own(card))); }

engine::Routine UIMiniGameCard::ShowPicks(UIMiniGameCardItem* card) {
    m_eCardGamePhase = CGP_PICK;
    engine::Routine showOthers = m_CardList->OpenNonSelectPickCard(m_listPick, m_selectPickCard);
    co_await showOthers;
    ShowGetItem(*card);
    // The picks are added only when their icon lands, so the counter is right before the game
    // cards are spread.
    co_await engine::Until([this] { return m_nIconsInFlight == 0; });
    co_await Spread();
}

engine::Routine UIMiniGameCard::Spread() {
    m_eCardGamePhase = CGP_CARDGAMEREADY;
    engine::Routine spread =
        m_CardList->StartCardGame({this, &UIMiniGameCard::OnOpenCard}, {this, &UIMiniGameCard::OnOpenedCard});
    co_await spread;
    m_eCardGamePhase = CGP_CARDGAME;
    AwaitCard();
}

bool UIMiniGameCard::OnOpenCard(UICardItem* card) {
    if (m_objBlock->IsActive() || m_nSelectPickCount >= std::ssize(m_listSelectCard)) return false;
    // The nth tap gets the nth drawn row, whichever card was touched.
    Own(card).SetSelectCardData(m_listSelectCard[m_nSelectPickCount++], m_dBaseMonsterRewardGold, true);
    // A pick is spent at once but gained only on landing, so the count can dip below zero: a tap
    // at 0 gives -1, and an arriving pick card worth 2 then makes it 1.
    --m_nPickCount;
    UpdateCount();
    m_objBlock->SetActive(true);
    return true;
}

void UIMiniGameCard::OnOpenedCard(UICardItem* card) {
    ShowGetItem(Own(card));
    AwaitCard();
}

void UIMiniGameCard::AwaitCard() {
    // Compared with the drawn rows and not with m_nPickCount, which lags behind while icons fly.
    const bool bOver = m_nSelectPickCount == std::ssize(m_listSelectCard);
    m_objBlock->SetActive(bOver);
    if (bOver) StartRoutine(Reveal());
}

engine::Routine UIMiniGameCard::Reveal() {
    m_eCardGamePhase = CGP_REWARD;
    engine::Routine showOthers =
        m_CardList->OpenNonSelectCardGame(m_listCard, m_listSelectCard, m_dBaseMonsterRewardGold);
    co_await showOthers;
    // Gold joins the total only when its icon lands, so without this wait the prize could miss the
    // last cards.
    co_await engine::Until([this] { return m_nIconsInFlight == 0; });
    OnAllOpenedCard();
}

void UIMiniGameCard::OnAllOpenedCard() {
    m_eCardGamePhase = CGP_END;
    // The bet is applied only here, while the counter on screen shows the plain sum: 1500 gold at
    // a bet of 3 pays 4500.
    const double dGold = m_dGetGoldCount * m_nBattingCount;
    ShowPrize(PlayerGameInfo::Instance()->GetItemGoods(GT_GOLD)->GetItemData(), dGold,
              CorvaneDataManager::ToLocalize("$strKey_UI_MiniGame_Reward_Description", dGold),
              {this, &UIMiniGameCard::StartGetReward});
}

void UIMiniGameCard::StartGetReward() {
    ShowPlaying(false);
    // The prize was worked out with the old bet before the popup opened, so going back to 1 leaves
    // it unchanged.
    SetBatting(1);
}

void UIMiniGameCard::ShowGetItem(const UIMiniGameCardItem& card) {
    const bool bPicks = card.IsPickCard();
    stGetItemEffect icon;
    icon.itemData = card.GetCardData()->linkRewardItem.GetData();
    icon.strEffectName = "FX_UI_gold";
    icon.strArriveEffectName = "FX_UI_camp_count";
    icon.strArriveSoundName = bPicks ? "" : "FX_getgold";
    icon.strText = engine::Format("+{0}", card.GetCardData()->m_dValue);
    icon.vStart = card.m_Icon->GetNode().Position();
    icon.vEnd = (bPicks ? m_labelPickCount : m_labelGoldCount)->GetNode().Position();
    icon.nImageSizeW = 60;
    icon.fDelayTime = 0.3f;
    icon.bHard = icon.bEffectLayer = true;
    // The amount is taken now and held by value, so the landing does not depend on what the card
    // shows by then.
    icon.OnAddGetItemEvent = {this,
                              [this, bPicks, dAmount = card.GetAmount()](auto) { OnAddItemCount(bPicks, dAmount); }};
    // Counted before the icon is launched, so a waiting routine cannot see zero in between. Each
    // icon must land to be counted off again, or the round would wait forever.
    ++m_nIconsInFlight;
    m_UIGetItemManager->AddGetItem(std::move(icon), 1, false);
}

void UIMiniGameCard::OnAddItemCount(bool bPicks, double dAmount) {
    --m_nIconsInFlight;
    if (bPicks) {
        m_nPickCount += SaturatedInt(dAmount);
    } else {
        m_dGetGoldCount += dAmount;
    }
    UpdateCount();
}
