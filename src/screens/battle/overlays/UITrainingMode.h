#pragma once

#include <memory>
#include <vector>

#include "foundation/CorvaneEventListener.h"
#include "screens/battle/overlays/TutorialInfo.h"
#include "ui/root/UIMode.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine

class PlayerUnitInfo;
class UIAdventureMode;
class UIMessageBox;
class UISurvivalMode;

/// The overlay of the first battle. Each step is explained line by line, then a guide points at the control to press,
/// and the press is reported to the mode.
class UITrainingMode : public UIMode {
public:
    void Describe(engine::Fields& fields) override;

    void SetUIMode(UIAdventureMode* adventureMode, UISurvivalMode* survivalMode);
    void SetEvent(CorvaneEventListeneTrainingPhaseParam trainingPhaseOnClickEvent,
                  CorvaneEventListenerIntParam useSkillEvent, CorvaneEventListener skipEvent);
    void InitPlayerUnitInfo(std::shared_ptr<PlayerUnitInfo> unitInfo, GAME_MODE_TYPE eGameModeType) override;

    /// A step that the template lacks is ignored.
    void ActiveTutorialPhase(TutorialPhase ePhase);
    /// The same after half a second.
    engine::Routine NextWaitTime(TutorialPhase ePhase);
    /// From the start of a step until its press is reported.
    bool GetActive() const { return m_bActive; }
    void HideSkip();

    void OnClickTutorialDescription();
    void OnClickSkill();
    void OnClickPotion();
    void OnClickHolyBullet();
    void OnClickBossBattle() { FinishPhase(TP_Boss); }
    void OnClickCampsite() { FinishPhase(TP_Done); }
    void OnClickSkip();
    void StartSkip(UIMessageBox* box);

private:
    void OnCreated() override;
    void SetLocalize() override {}
    void OnLanguageChangeMode() override {}

    /// Shows the next line. With none left it shows the guide instead, and answers false.
    bool ShowTutorialDescription(TutorialInfo& info);
    void ActiveButton();
    engine::Node* GetPhaseTarget() const;
    void CreateEffect();
    void ShowEffect(engine::Node* objTarget);
    void HideEffect();
    void OnPhaseInfoDone();
    void SendTutorialPhaseOnClickEvent(TutorialPhase ePhase);
    void FinishPhase(TutorialPhase ePhase);

    engine::Handle<engine::Camera> m_cameraTutorial, m_cameraUIEffectTutorial;
    engine::Handle<UIAdventureMode> m_UIAdventureMode;
    engine::Handle<UISurvivalMode> m_UISurvivalMode;
    std::vector<TutorialInfo> m_TutorialPhaseInfo;
    TutorialInfo* m_CurTutorialPhaseInfo = nullptr;
    engine::Handle<engine::Node> m_NPCAndDescription, m_objNPC, m_objPlayer, m_objSkip;
    engine::Handle<engine::Label> m_labelNPCDescription, m_labelPlayerTalk;
    /// The pointer.
    engine::Handle<engine::Node> m_effectTemplate, m_tranEffect;
    bool m_bActive = false;
    CorvaneEventListeneTrainingPhaseParam OnTrainingPhaseOnClickEvent;
    CorvaneEventListenerIntParam OnUseSkillEvent;
    CorvaneEventListener OnTrainingSkipEvent;
};
