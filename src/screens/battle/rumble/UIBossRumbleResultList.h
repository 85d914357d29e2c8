#pragma once

#include "player/PlayerTypes.h"
#include "ui/lists/UIListBase.h"

/// A strip of rewards, centred while they fit. A chest that found no free slot says so.
class UIBossRumbleResultList : public UIListBase {
public:
    void SetInfo(const ItemRecordList& listReward);
};
