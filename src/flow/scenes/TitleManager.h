#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Tween.h"
#include "flow/system/PatchManager.h"
#include "foundation/math/Fader.h"
#include "ui/scenes/SceneManager.h"

/// Brings the game up: splash, patch, tables, record and sign-in. A touch then leads to the campsite or, on first
/// play, through the story to the training.
class TitleManager : public SceneManager {
public:
    void Describe(engine::Fields& fields) override;

    void GameStartButton();
    /// Signs in interactively, while the start-up goes on.
    void OnClickSocialLogin();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Such a sign-in, and its cloud check, have ended.
    virtual void ReadyGoogle() {}

private:
    engine::Routine StartLoading();
    engine::Routine ShowLog();
    engine::Routine FadeAlpha(engine::Handle<engine::Element> element, float fFrom, float fTo, float fTime);
    /// False when no table file could be read: then the record is left alone.
    bool LoadTablesAndRecord();
    /// False, with a box that can only quit, for a save that a newer build wrote.
    bool CheckSaveVersion();
    void OnTitleQuit(UIMessageBox* box);
    engine::Routine SignIn();
    engine::Routine StartGoogle();
    engine::Routine GameStart();
    void StartTraining();
    static void EnterStage(int nStageIndex);

    void SetLadingProgress(int nValue, float fTime);
    void SetDataCheckProgress(int nValue, float fTime);
    void UpdateDownLoadingDataProgress();
    void UpdateLoadingProgress();
    void UpdateDataCheckProgress();

    /// The two splashes, and the maker's image in the second.
    engine::Handle<engine::Panel> m_panelAOSMarket;
    engine::Handle<engine::Node> m_Marrowfield;
    engine::Handle<engine::Widget> m_texMarrowfield;
    engine::Handle<engine::Node> m_objTitle, m_objGameStart, m_objWing, m_objLoading, m_objPanelTitle;
    engine::Handle<engine::Label> m_labelStateDescription, m_labelWarningMessage;
    engine::Handle<engine::Tween> m_tweenAlphaStateDescription;
    Fader m_faderAlpha, m_faderLoadingProgress, m_faderDataCheckProgress;
    PatchManager m_patchManager;
    /// The prompt is up; its touch was taken.
    bool m_bReady = false, m_bStart = false;
};
