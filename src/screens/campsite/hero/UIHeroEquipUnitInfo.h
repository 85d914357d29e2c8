#pragma once

#include <memory>

#include "data/records/CommDefine.h"
#include "player/PlayerTypes.h"
#include "player/stats/PlayerUnitInfo.h"

class EquipItemInfo;

/// A stat record that tries equipment on: its slots are a copy, never the player's own.
class UIHeroEquipUnitInfo : public PlayerUnitInfo {
public:
    void SetEquipItem(const EquipMap& equipment) {
        *m_dicTried = equipment;
        PlayerUnitInfo::SetEquipItem(m_dicTried);
    }
    void SetEquipItem(EQUIP_DETAIL_TYPE type, std::shared_ptr<EquipItemInfo> item) {
        (*m_dicTried)[type] = std::move(item);
        PlayerUnitInfo::SetEquipItem(m_dicTried);
    }

private:
    std::shared_ptr<EquipMap> m_dicTried = std::make_shared<EquipMap>();
};
