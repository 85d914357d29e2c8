/*
 * Deals and turns the cards of one purchase in timed routines. SetInfo fills the cards and slides
 * them in as a deck, GachaStart then spreads them in lines, and the owner lifts the tap block
 * afterwards. m_listCard is shared by all steps and holds the cards in reverse order of filling.
 */
#include "screens/campsite/shop/UIGachaList.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/lists/UIListItemBase.h"

using namespace RUITools;

QUORVI_COMPONENT(UIGachaListItem);

void UIGachaListItem::SetInfo(const ContentsManager::stGachaItemInfo& result) {
    SetData(result.m_ItemData);
    // A single item gets no count on its card.
    if (result.m_dCount > 1) SetItemCount(result.m_dCount, false, true);
    SetCardInfo();
}

QUORVI_COMPONENT(UIGachaList);

engine::Routine UIGachaList::SetInfo(GachaResults results) {
    m_bSelectBlock = true;
    m_listCard.clear();
    FillAll<UIGachaListItem>(results.size(), [this](UIGachaListItem& card, int) {
        card.GetNode().SetName(engine::Format("Card{0}", card.m_Index));
        m_listCard.emplace(m_listCard.begin(), &card);
    });
    // Cards are reused between purchases and may still lie face up from the last one.
    for (UIListItemBase* row : m_listItem) static_cast<UIGachaListItem*>(row)->CloseCard();
    for (size_t i = 0; i < results.size(); ++i) {
        // Insertion at the front reversed the list, so this index undoes it: of three results,
        // result 0 goes to m_listCard[2], which is dealt last.
        UIGachaListItem& card = *m_listCard[results.size() - 1 - i];
        SetActive(&card, true);
        card.SetInfo(results[i]);
        const engine::Vec3 vPlace = card.GetLocalPosition();
        card.SetMove(vPlace + engine::Vec3(460, 0, 0), vPlace);
        PlayUISound("FX_root_card");
        co_await engine::Seconds(0.2f);
    }
    co_await engine::Seconds(0.5f);
}

engine::Routine UIGachaList::GachaStart() {
    constexpr int kPerLine = 3, kLowestDepth = 301;
    const int nCount = static_cast<int>(m_listCard.size());
    // Lines are 240 apart and each extra line lifts the top by 122, so the block stays near the
    // same middle: 3 cards start at 360, 10 cards fill four lines from 726 down to 6.
    const int nTop = (nCount - 1) / kPerLine * 122 + 360;
    for (int k = 0; k < nCount; ++k) {
        const int nLine = k / kPerLine;
        // Full lines stand at -200, 0 and 200. A shorter last line is centred and runs right to
        // left: with 5 cards, k = 3 gives 100 and k = 4 gives -100.
        const int x =
            nLine < nCount / kPerLine ? k % kPerLine * 200 - 200 : (nCount - k) * 200 - nCount % kPerLine * 100 - 100;
        m_listCard[k]->SetMove(engine::Vec3(x, nTop - 240 * nLine, 0), 0.2f);
        PlayUISound("FX_root_card");
        co_await engine::Seconds(0.1f);
    }
    for (int k = 0; k < nCount; ++k) m_listCard[k]->SetDepth(kLowestDepth + k);
    co_await engine::Seconds(0.5f);
}

engine::Routine UIGachaList::OpenAll() {
    for (size_t k = 0; k < m_listCard.size(); ++k) {
        // Asked again after each pause, so a card tapped meanwhile is not turned twice.
        if (m_listCard[k]->IsOpen()) continue;
        m_listCard[k]->OpenCard();
        co_await engine::Seconds(0.1f);
    }
}

bool UIGachaList::IsAllOpen() const {
    return std::ranges::all_of(m_listCard, [](const auto& card) { return card->IsOpen(); });
}

bool UIGachaList::IsAllOpened() const {
    return std::ranges::all_of(m_listCard, [](const auto& card) { return card->IsOpened(); });
}

UIListItemBase* UIGachaList::SelectItemByIndex(int nIndex) {
    auto* card = m_bSelectBlock ? nullptr : static_cast<UIGachaListItem*>(UIListBase::SelectItemByIndex(nIndex));
    if (card) card->OpenCard();
    return card;
}
