#pragma once

#include "player/PlayerEnums.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Label;
}  // namespace engine
class PlayerUnitInfo;

/// One stat or bonus: its total, and what the base, equipment, artifacts and titles each give.
class UIDetailAbilityInfoItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(MainAbilityType eType, const PlayerUnitInfo& unitInfo);
    void SetInfo(AbilityType eType, const PlayerUnitInfo& unitInfo);

private:
    void ShowSources(double dBase, AbilityType eBonus, const PlayerUnitInfo& unitInfo);

    engine::Handle<engine::Label> m_labelAbilityName, m_labelTotalAbilityValue, m_labelDetailAbilityValue;
};

class UIDetailAbilityInfoList : public UIListBase {
public:
    void SetInfo(const PlayerUnitInfo& unitInfo);
};

/// Lists all of the hero's stats and bonuses.
class UIDetailAbilityInfo : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_DETAIL_ABILITY_INFO; }
    void SetInfo(const PlayerUnitInfo& unitInfo) { m_UIDetailAbilityList->SetInfo(unitInfo); }

private:
    engine::Handle<UIDetailAbilityInfoList> m_UIDetailAbilityList;
};
