#pragma once

#include <memory>

#include "screens/battle/hud/UISkill.h"

namespace engine {
class ProgressBar;
}  // namespace engine

class SkillInfo;
class SoulStoneItemInfo;

/// The button of a guardian's skill, which sends the guardian away when its time is up.
class UIGuardianSkill : public UISkill {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::shared_ptr<SoulStoneItemInfo> soulStoneItemInfo, std::shared_ptr<SkillInfo> skillInfo,
              CorvaneEventListenerIntParam useSkillEvent, CorvaneEventListenerIntParam despawnGuardianEvent);
    void OnUseSkill() override { OnUseSkillEvent(GetGuardianIndex()); }
    /// 0 without a soul stone.
    int GetGuardianIndex() const;
    void SetActive(bool bActive);
    bool GetActive() const;
    /// Moves it to that place of the column, counted from the bottom.
    void CalPosition(int nIndex);

private:
    void OnFrame() override;

    std::shared_ptr<SoulStoneItemInfo> m_SoulStoneItemInfo;
    engine::Handle<engine::ProgressBar> m_progressGuardian;
    float m_fRemainSpawnTime = 0;
    CorvaneEventListenerIntParam OnDespawnGuardianEvent;
};
