/*
 * Declares the skill button, whose use action and icon can be changed by a derived class while the
 * cool-down display stays shared.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerEnums.h"

namespace engine {
class BoxCollider;
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

class ManagedParticleRes;
class SkillInfo;
class rtDataPlayerSkill;

/// The button of an active skill, which fills with colour as the skill cools down.
class UISkill : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Without a row the button is blank.
    void Init(const rtDataPlayerSkill* skillData, std::shared_ptr<SkillInfo> skillInfo, int nSlotIndex,
              GAME_MODE_TYPE eGameModeType, CorvaneEventListenerIntParam useSkillEvent);
    int GetSlotIndex() const { return m_nSlotIndex; }
    // Reports the slot without looking at the cool-down, which leaves it to the listener to decide
    // whether the skill can be used.
    virtual void OnUseSkill() { OnUseSkillEvent(m_nSlotIndex); }
    void OnSkillEnable(bool bEnable);

protected:
    void OnFrame() override;
    // Open to derived classes, which may show sprites other than those named by the skill's row.
    void ShowIcon(const std::string& strIconName, const std::string& strBackName);

    // While this is null, OnFrame leaves the button as it is.
    std::shared_ptr<SkillInfo> m_skillInfo;
    CorvaneEventListenerIntParam OnUseSkillEvent;

private:
    void OnFirstFrame() override;
    void ShowReadyEffect(bool bReady);

    // A plain pointer to a row that the button does not own; null means a blank slot.
    const rtDataPlayerSkill* m_skillData = nullptr;
    engine::Handle<engine::BoxCollider> m_boxCollider;
    engine::Handle<engine::Sprite> m_spriteIconBack, m_spriteIcon;
    engine::Handle<engine::Label> m_labelTime, m_labelCount;
    engine::Handle<engine::ProgressBar> m_progressSkill;
    engine::Handle<ManagedParticleRes> m_EffectUsable;
    engine::Handle<engine::Node> m_objCount;
    int m_nSlotIndex = 0;
    GAME_MODE_TYPE m_eGameModeType = GMT_NONE;
};
