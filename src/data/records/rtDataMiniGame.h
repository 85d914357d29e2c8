#pragma once

#include "data/records/rtDataItem.h"

/// An entry of the mini-game hall.
class rtDataMiniGame : public rtData {
    QUORVI_RECORD(rtData, MiniGame);
    QUORVI_RECORD_FIELDS(m_MiniGameType, m_MiniGameName, m_MiniGameIconName, m_MiniGameCommingSoon, m_MiniGameCost,
                         m_MiniGameMaxBatting);

    CommDefine::MiniGameType m_MiniGameType{};
    std::string m_MiniGameName;
    std::string m_MiniGameIconName;
    bool m_MiniGameCommingSoon = false;
    /// Medals for each bet.
    int32_t m_MiniGameCost = 0;
    int32_t m_MiniGameMaxBatting = 0;
};

/// A prize of the roulette.
class rtDataRoulette : public rtData {
    QUORVI_RECORD(rtData, Roulette);
    QUORVI_RECORD_FIELDS(m_strName, m_nItemCount, m_RouletteItemWeight);

    std::string m_strName;
    int32_t m_nItemCount = 0;
    int32_t m_RouletteItemWeight = 0;

    rtDataLinkOne<rtDataItem> linkRouletteItem{this, "linkRouletteItem"};
};

/// A prize of the battle's buff roulette.
class rtDataBuffRoulette : public rtData {
    QUORVI_RECORD(rtData, BuffRoulette);
    QUORVI_RECORD_FIELDS(m_strName, m_RouletteItemWeight);

    std::string m_strName;
    int32_t m_RouletteItemWeight = 0;

    rtDataLinkOne<rtDataBuffItem> linkRouletteBuffItem{this, "linkRouletteBuffItem"};
};

/// A card of the card game.
class rtDataCardGame : public rtData {
    QUORVI_RECORD(rtData, CardGame);
    QUORVI_RECORD_FIELDS(m_ItemType, m_nGroup, m_dValue, m_CardGameItemWeight);

    CommDefine::CardGameItemType m_ItemType = CommDefine::CGIT_Pick;
    /// The deck: 1 or 2.
    int32_t m_nGroup = 1;
    /// Extra picks, or a factor on a monster's gold.
    double m_dValue = 0;
    int32_t m_CardGameItemWeight = 0;

    rtDataLinkOne<rtDataItem> linkRewardItem{this, "linkRewardItem"};
};

/// A paying combination of the slot machine.
class rtDataSlotGame : public rtData {
    QUORVI_RECORD(rtData, SlotGame);
    QUORVI_RECORD_FIELDS(m_arrayCombination, m_nRewardItemCount);

    std::vector<CommDefine::SlotGameCombinationType> m_arrayCombination;
    int32_t m_nRewardItemCount = 0;

    rtDataLinkOne<rtDataItem> linkSlotGameRewardItem{this, "linkSlotGameRewardItem"};
};
