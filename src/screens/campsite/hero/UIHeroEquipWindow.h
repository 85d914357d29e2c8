/*
 * Declares the hero panel of the inventory page and the drag area that turns its model; both hold
 * a handle to the same ViewerUnit. The window keeps the player's stat record beside a second one
 * used for comparisons. Purchases and changes of the enlarged view leave through the two listeners
 * given to Init, which therefore comes before any other call.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Touch.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerEnums.h"
#include "screens/battle/BattleScreenListeners.h"
#include "screens/campsite/hero/UIHeroEquipUnitInfo.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class ItemInfo;
class PlayerGameInfo;
class PlayerUnitInfo;
class UIEnchant;
class UIHeroEquipMainAbility;
class UIHeroEquipUnitInfo;
class ViewerUnit;

/// Turns the hero's model when its area is dragged.
class UIHeroEquipModelRotation : public engine::Component, public engine::TouchListener {
public:
    void Describe(engine::Fields& fields) override;

    // Turning back by the whole sum brings the angle to 0 again.
    void ReSet() { Turn(-m_fViewModelAngle); }
    void OnDrag(engine::Vec2 delta) override;

    engine::Handle<ViewerUnit> m_unitView;

private:
    void Turn(float fDegrees);

    float m_fViewModelAngle = 0;
};

/// The upper half of the inventory page: the hero's model and four stats.
class UIHeroEquipWindow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListenerBoolParam eventExpand,
              CorvaneEventListenerMainAbilityTypeDoubleParam fixedEnchantEvent);
    /// Without a template for the hero's model the window stays empty.
    void SetInfo(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo);
    // Returns without doing anything until SetInfo has created a model.
    void RefreshEquipItemInfo(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo);
    /// Shows what wearing the item would change; none ends the comparison.
    void SetCompareAbilityItem(const std::shared_ptr<ItemInfo>& item);
    void SetInitCompareAbilityItem();
    void Open();
    void ChangeExpandModel(bool bExpand);
    void OnExpandModel() { ChangeExpandModel(!m_bExpandModel); }
    void SetNextActive(bool bActive);
    // The window keeps the row; the caller gets a plain pointer, or null when no row has the type.
    UIEnchant* GetUIEnchant(MainAbilityType eType) const;
    void OnLanguageChange();
    void OnDetailAbilityInfo();
    void OnTitleNameInfo();

private:
    void OnFrame() override;
    // True only when the tokens suffice and the listener reports success.
    bool OnEnchantStart(UIEnchant* row);

    engine::Handle<engine::Node> m_tranModel, m_tranExpandModel, m_tranExpand, m_tranMainAbility;
    engine::Handle<engine::Label> m_labelLevel, m_labelName;
    // The template that Init copies once for each main stat.
    engine::Handle<UIHeroEquipMainAbility> m_prefabsMainAbility;
    engine::Handle<UIHeroEquipModelRotation> m_ModelRotation;
    engine::Handle<ViewerUnit> m_unitView;
    // Set together with the unit record by the first refresh that finds a model. Other methods
    // test it before use.
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    std::shared_ptr<PlayerUnitInfo> m_getPlayerUnitInfo;
    // Filled once in Init, in the order of kMainAbilities.
    std::vector<engine::Handle<UIHeroEquipMainAbility>> m_listHeroEquipMainAility;
    // Its slots are its own, so trying an item on does not change what the hero wears.
    UIHeroEquipUnitInfo m_unitInfoForEquipCompare;
    bool m_bExpandModel = false;
    CorvaneEventListenerBoolParam OnExpandModelEvent;
    CorvaneEventListenerMainAbilityTypeDoubleParam OnFixedEnchantEvent;
};
