/*
 * Shows the hero outside battle. Create copies the model's template under a parent and gives the
 * copy a ViewerUnit and a stat record; the setup hooks then build the managers, dress the model
 * and start its idle animation. The record decides the equipment, so after a change
 * ChangeEquipModel has to be called to redraw it.
 */
#include "screens/campsite/hero/ViewerUnit.h"

#include "battle/units/Player.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "foundation/resources/ResourceManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/models/ModelControl.h"
#include "ui/RUITools.h"

using namespace RUITools;

QUORVI_COMPONENT(ViewerUnit);

void ViewerAnimationManager::ChangeAnimatorController(std::string_view strGraphName) {
    // When the graph or the animator is missing, the present graph stays.
    if (auto graph = ResourceManager::Instance()->GetAnimatorController(strGraphName); graph && m_Animator)
        m_Animator->SetGraph(std::move(graph));
}

ViewerUnit* ViewerUnit::Create(const std::shared_ptr<PlayerUnitInfo>& unitInfo, engine::Node* parent) {
    const engine::Node* source = ResourceManager::Instance()->GetUnitTemplate(unitInfo->GetUnitModelName());
    if (!source || !parent) return nullptr;
    engine::Node& model = engine::Instantiate(*source, parent);
    model.ResetLocalPose();
    model.SetLayerOfTree(parent->GetLayer());
    auto& viewer = model.Add<ViewerUnit>();
    // The setup hooks read this record, so it has to be set before they run.
    viewer.SetUnitInfo(unitInfo);
    return &viewer;
}

void ViewerUnit::CreateManager() {
    auto animation = std::make_unique<ViewerAnimationManager>();
    // The plain pointer is taken before the move. The base member owns the manager, and this one
    // only keeps the derived type within reach.
    m_ViewerAnimationManager = animation.get();
    m_AnimationManager = std::move(animation);
    m_EffectManager = std::make_unique<EffectManager>();
}

void ViewerUnit::InitManager() {
    Unit::InitManager();
    ChangeEquipModel();
    // A model named "Hero" uses the graph "Hero_Lobby". The swap comes before Play, so that the
    // idle state is looked up in the new graph.
    m_ViewerAnimationManager->ChangeAnimatorController(m_UnitInfo->GetUnitModelName() + "_Lobby");
    // The blob shadow needs ground under it.
    if (GetNode().GetLayer() == engine::Layer("UIModel")) SetActive(m_ModelControl->m_objShadowPlan, false);
    m_ViewerAnimationManager->Play("Lobby_Idle", false, true);
}

void ViewerUnit::ChangeEquipModel() {
    Player::ChangeEquipModel(m_ModelControl, GetUnitInfoAs<PlayerUnitInfo>()->GetEquipItems());
    // Parts just put on may carry another layer, so the unit's own is applied to the whole tree
    // again.
    GetNode().SetLayerOfTree(GetNode().GetLayer());
}

std::shared_ptr<EquipItemInfo> ViewerUnit::GetEquipItem(EQUIP_DETAIL_TYPE type) const {
    return GetUnitInfoAs<PlayerUnitInfo>()->GetEquipItem(type);
}
