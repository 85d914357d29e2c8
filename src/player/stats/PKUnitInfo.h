#pragma once

#include "player/stats/PlayerUnitInfo.h"

class BasePlayerInfo;

/// The record of another player's hero, built from that player's saved one.
class PKUnitInfo : public PlayerUnitInfo {
public:
    void SetInfo(const rtDataPlayer* row, const BasePlayerInfo& playerInfo);
    std::string GetUnitViewName() const override { return m_strNickName; }

private:
    std::string m_strNickName;
};
