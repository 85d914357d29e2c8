#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Listener.h"
#include "engine/scene/Node.h"

/// The steps of the training battle.
QUORVI_ENUM(TutorialPhase, TP_None, TP_Ready, TP_NormalAttack, TP_SkillAttack, TP_UsePotion, TP_UseHolyBullet, TP_Boss,
            TP_Done, TP_TutorialReward, TP_Finish);

using CorvaneEventListeneTrainingPhaseParam = engine::Listener<void(TutorialPhase)>;

/// What is said in one step of the training, and the guide that is then shown over the control to press.
struct TutorialInfo {
    void Describe(engine::Fields& fields);

    void Init();
    /// Shows or hides the guide, and puts it over the target if there is one.
    void SetActive(bool bActive, const engine::Node* objTarget);
    /// Takes the key of the next line; empty once all were said.
    std::string GetTutorialDescription();
    /// Whether the next line is the hero's.
    bool IsPlayerTalk() const;

    TutorialPhase m_ePahse = TP_None;
    engine::Handle<engine::Node> m_obj;
    std::vector<std::string> m_TutorialDescription;
    std::vector<int> m_PlayerTalkIndex;
    int m_nDescriptionIndex = 0;
};
