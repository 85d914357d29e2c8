#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "flow/leads/TutorialLead.h"
#include "flow/system/PatchManager.h"
#include "player/PlayerTypes.h"

class CampsiteCameraMove;
class UICampsiteMode;
class UIManager;
class UITutorialLead;

/// Runs the campsite: sets its screen up, pays what is due on arrival, and starts the runs.
class CampsiteManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Goes on with the survival run, on its present day.
    void OnBattleStart();
    /// Takes a key; nothing happens without one.
    void OnBossRumbleStart();

private:
    void OnFirstFrame() override;
    void CreatePlayerInfo();
    void SetCampsiteInfo();

    /// `bInteraction` says that a rebirth has just been paid in full.
    void CheckTutorialPhase(bool bInteraction);
    void StartLead(TutorialLeadType leadType, TutorialLeadPhase leadPhase);
    bool IsLeadActive() const;

    engine::Routine OpenRebirthComplete();
    void RebirthRewardDone() { CheckTutorialPhase(true); }

    /// Pays the rest bonus and the attendance, which both need the network time.
    engine::Routine CheckTimeZoneContens();
    void CheckRestReward();
    void ResetRewardDone(int nHunterMonsterCount, double dReward);
    static bool CheckSimpleAttendance();
    static void CheckAttendance();

    engine::Handle<UITutorialLead> m_UITutorialLead;
    engine::Handle<UIManager> m_UIManager;
    engine::Handle<CampsiteCameraMove> m_CameraMove;
    engine::Handle<UICampsiteMode> m_UICampsiteMode;
    std::shared_ptr<PlayerUnitInfo> m_PlayerUnitInfo;
    PatchManager m_patchManager;
};
