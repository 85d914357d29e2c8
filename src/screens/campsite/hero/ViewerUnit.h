#pragma once

#include <memory>
#include <string>

#include "battle/units/Unit.h"
#include "presentation/animation/AnimationManager.h"

namespace engine {
class Node;
}  // namespace engine
class EquipItemInfo;
class PlayerUnitInfo;

/// Lets a model that is only shown play from a graph of its own.
class ViewerAnimationManager : public AnimationManager {
public:
    void ChangeAnimatorController(std::string_view strGraphName);
};

/// The hero at rest, wearing what the hero's record wears.
class ViewerUnit : public Unit {
public:
    /// None when the record's model has no template.
    static ViewerUnit* Create(const std::shared_ptr<PlayerUnitInfo>& unitInfo, engine::Node* parent);
    void ChangeEquipModel();
    /// What the record wears in that slot now, or none.
    std::shared_ptr<EquipItemInfo> GetEquipItem(EQUIP_DETAIL_TYPE type) const;

private:
    void CreateManager() override;
    void InitManager() override;
    void OnSpawn() override { m_UnitInfo->InitInfo(); }

    ViewerAnimationManager* m_ViewerAnimationManager = nullptr;
};
