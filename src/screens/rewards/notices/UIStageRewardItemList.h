#pragma once

#include "player/PlayerTypes.h"
#include "ui/lists/UIListBase.h"

/// Ten item slots, which fill one by one.
class UIStageRewardItemList : public UIListBase {
public:
    void SetInfo(const ItemRecordList& listReward);

private:
    engine::Routine ShowRewards(ItemRecordList listReward);
};
