/*
 * Deals cards, lets one be turned over and gives the unit the buff drawn for it. `SetInfo` resets
 * the round, stacks the cards and starts `Deal`, which spreads them and then makes them ready. The
 * touched card asks `OnOpenCard`, where the prize is drawn, and later reports to
 * `OnBuffRouletteRewardResult`; the reward popup opened there leads to `BuffRouletteReward`. Cards
 * are kept between rounds and reused.
 */
#include "screens/battle/roulette/UIBuffRoulette.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/units/Actor.h"
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataMiniGame.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "player/formulas/Formulas.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/BuffItemManager.h"
#include "screens/battle/roulette/UIBuffRouletteBuffList.h"
#include "screens/battle/roulette/UIBuffRouletteItem.h"
#include "ui/RUITools.h"
#include "ui/popups/PopUpManager.h"
#include "ui/rewards/UIBaseReward.h"
#include "ui/rewards/UICardItem.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIBuffRoulette);

namespace {

// The first card lands one above this, at 203, because `ChangeCardDepth` adds one before it places
// a card.
constexpr int kFirstCardDepth = 202;

/// Where the cards are dealt to, from the last place to the first.
const std::array<engine::Vec2, 10> kCardPlaces{{{50, -48},
                                                {268, 171},
                                                {-211, 246},
                                                {-211, -220},
                                                {-189, 44},
                                                {177, -100},
                                                {58, 271},
                                                {-48, -150},
                                                {24, 177},
                                                {-52, 78}}};

// Null when no row is drawn or the row's link leads to no item. The card then stays blank, and the
// roulette closes without a reward.
const rtDataBuffItem* DrawPrize() {
    const auto rows = CorvaneDataManager::Rows<rtDataBuffRoulette>();
    int nTotal = 0;
    // The weights need not add up to 100: 1, 3 and 6 make a roll between 0 and 10.
    for (const rtDataBuffRoulette* row : rows) nTotal += row->m_RouletteItemWeight;
    const rtDataBuffRoulette* drawn =
        FirstToReach(rows, &rtDataBuffRoulette::m_RouletteItemWeight, engine::RandomInt(0, nTotal));
    return drawn ? drawn->linkRouletteBuffItem.GetData() : nullptr;
}

}  // namespace

void UIBuffRoulette::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_BuffList", m_BuffList);
    fields.Add("m_BuffRouletteItemList", m_BuffRouletteItemList);
    fields.Add("m_cardTemplate", m_cardTemplate);
    fields.Add("m_objScreenBlock", m_objScreenBlock);
}

void UIBuffRoulette::SetInfo(Actor* unit) {
    m_bSelectBuffRoulette = false;
    m_Unit = unit;
    // The pick of the last round switched this on.
    RUITools::SetActive(m_objScreenBlock, false);
    InitBuffCard();
    // With no card to touch and the back key ignored, the popup would otherwise stay open for
    // good.
    if (m_listBuffCard.empty()) return Close();
    m_BuffList->SetInfo();
    StartRoutine(Deal());
}

void UIBuffRoulette::InitBuffCard() {
    // Limited by the places: 14 prizes still make 10 cards. The draw goes over all 14, so the
    // cards do not stand for particular prizes.
    const size_t nCardCount =
        std::min<size_t>(CorvaneDataManager::Rows<rtDataBuffRoulette>().size(), kCardPlaces.size());
    // Cards dealt before are gathered into a fanned stack; new ones start as one pile in the middle.
    const size_t nDealtBefore = m_listBuffCard.size();
    while (m_listBuffCard.size() < nCardCount) {
        UIBuffRouletteItem& card = engine::Instantiate(*m_cardTemplate, m_BuffRouletteItemList);
        card.GetNode().ResetLocalPose();
        m_listBuffCard.emplace_back(&card);
    }

    // Starts over each round, so depths do not climb from one round to the next.
    m_nMaxCardDepth = kFirstCardDepth;
    for (size_t i = 0; i < m_listBuffCard.size(); ++i) {
        UIBuffRouletteItem* card = m_listBuffCard[i];
        RUITools::SetActive(card, true);
        card->SetInfo();
        if (i < nDealtBefore) card->SetLocalPosition({-2.0f * i, 0, 0});
        ChangeCardDepth(card);
    }
}

void UIBuffRoulette::ChangeCardDepth(UICardItem* card) {
    // A card's icons lie above it, and `GetDepth` returns the topmost of them. A card put at 203
    // with two icons reports 205, so the next one goes to 206.
    card->SetDepth(m_nMaxCardDepth + 1);
    m_nMaxCardDepth = card->GetDepth();
}

engine::Routine UIBuffRoulette::Deal() {
    co_await engine::Seconds(0.5f);
    // Read backwards, so the first card goes to (-52, 78), give or take 20 each way. There are
    // never more cards than places, so the iterator stays inside the array.
    auto place = kCardPlaces.rbegin();
    for (UIBuffRouletteItem* card : m_listBuffCard) {
        engine::Vec3 vTarget(*place++, 0);
        vTarget.y += engine::RandomInt(-20, 20);
        vTarget.x += engine::RandomInt(-20, 20);
        card->SetMove(vTarget, 1.0f);
        card->SetRotation(engine::RandomInt(-90, 90), 1);
        card->SetEvent({this, &UIBuffRoulette::OnOpenCard}, {this, &UIBuffRoulette::ChangeCardDepth},
                       {this, &UIBuffRoulette::OnBuffRouletteRewardResult});
    }
    // As long as the 1 given to the move and the turn, so cards become ready when they should have
    // come to rest.
    co_await engine::Seconds(1);
    for (UIBuffRouletteItem* card : m_listBuffCard) card->m_bReady = true;
}

bool UIBuffRoulette::OnOpenCard(UICardItem* card) {
    // Only the first card touched in a round gets through; later ones are turned down until
    // `SetInfo` clears the mark.
    if (std::exchange(m_bSelectBuffRoulette, true)) return false;
    // Drawn only now, so the choice of card has no influence on the prize.
    static_cast<UIBuffRouletteItem*>(card)->SetSelectInfo(DrawPrize());
    RUITools::SetActive(m_objScreenBlock, true);
    return true;
}

void UIBuffRoulette::OnBuffRouletteRewardResult(UICardItem* card) {
    const rtDataBuffItem* prize = static_cast<UIBuffRouletteItem*>(card)->GetBuffItemData();
    auto* reward = prize ? PopUpManager::Instance()->OpenPopUpUI<UIBaseReward>(UI_BASE_REWARD) : nullptr;
    // Nothing else could close the roulette.
    if (!reward) return Close();
    reward->SetInfo(prize, 1, ToLocalize("$strKey_UI_Congratulation"),
                    ToLocalize("$strKey_UI_MiniGame_Roulette_Reward_Description", ToLocalize(prize->m_strName), 1));
    reward->SetEvent(CorvaneEventListeneItemDataDoubleParam{this, &UIBuffRoulette::BuffRouletteReward});
}

void UIBuffRoulette::BuffRouletteReward(const rtDataItem* item, double) {
    // Closes before the checks, so the popup goes away even when there is no unit or the item is
    // of another kind. In those cases no buff is given and the ad time is left as it was.
    Close();
    const auto* prize = dynamic_cast<const rtDataBuffItem*>(item);
    if (!m_Unit || !prize) return;
    m_Unit->AddBuffItem(prize, 0);
    PlayerGameInfo::Instance()->m_BuffItemManager->AddBuffItem(prize);
    PlayerGameInfo::Instance()->SetBuffRouletteADSTime();
}
