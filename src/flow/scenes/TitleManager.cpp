/*
 * Runs the start-up as one chain of routines: splashes, patch, tables, record, cloud sign-in, then
 * the touch prompt. The chain only sets goals for two progress faders; OnFrame moves them and
 * writes their text, and the chain waits for both to rest before it puts up the prompt. A failed
 * table load or a save from a newer build ends the chain early, so the prompt never comes. The
 * touch starts a second chain, which picks the stage, stores it in the record and loads the
 * loading scene.
 */
#include "flow/scenes/TitleManager.h"

#include "data/CorvaneDataManager.h"
#include "data/text/LanguageCode.h"
#include "data/time/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "flow/scenes/FixedStages.h"
#include "online/cloud/CloudDataManager.h"
#include "online/social/SocialManager.h"
#include "player/ports/SaveEntry.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/BuffItemManager.h"
#include "presentation/sound/AudioManager.h"
#include "ui/RUITools.h"
#include "ui/extras/UIIntro.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/options/OptionManager.h"
#include "ui/popups/AndroidKeyManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIGameResource.h"

using CorvaneDataManager::g_buildDataVersion;
using CorvaneDataManager::ToLocalize;
using engine::Seconds;
using engine::Until;
using RUITools::SetActive;
using RUITools::SetLabelText;

QUORVI_COMPONENT(TitleManager);

namespace {

bool IsSignInDone() { return SocialManager::Instance()->IsSignInProcessDone(); }

bool IsCloudCheckDone() { return CloudDataManager::Instance()->GetCloudDataComplete(); }

// The listener is bound to the cloud manager and not to this scene, so the check after a sign-in
// does not depend on the title still being there.
CorvaneEventListener CloudCheck() {
    return {CloudDataManager::Instance(), &CloudDataManager::OnTitleSocialLoginComplete};
}

/// Advances a running fader and answers its whole percentage.
int Advance(Fader& fader) {
    fader.Update(engine::DeltaTime());
    // The cast cuts the fraction off, so 57.9 shows as 57.
    return static_cast<int>(fader.GetCurValue());
}

}  // namespace

void TitleManager::Describe(engine::Fields& fields) {
    fields.Add("m_panelAOSMarket", m_panelAOSMarket);
    fields.Add("m_Marrowfield", m_Marrowfield);
    fields.Add("m_texMarrowfield", m_texMarrowfield);
    fields.Add("m_objTitle", m_objTitle);
    fields.Add("m_objGameStart", m_objGameStart);
    fields.Add("m_objWing", m_objWing);
    fields.Add("m_objLoading", m_objLoading);
    fields.Add("m_objPanelTitle", m_objPanelTitle);
    fields.Add("m_labelStateDescription", m_labelStateDescription);
    fields.Add("m_labelWarningMessage", m_labelWarningMessage);
    fields.Add("m_tweenAlphaStateDescription", m_tweenAlphaStateDescription);
    fields.Operation("GameStartButton", &TitleManager::GameStartButton);
    fields.Operation("OnClickSocialLogin", &TitleManager::OnClickSocialLogin);
}

void TitleManager::OnCreated() {
    SceneManager::OnCreated();
    RUITools::SetAlpha(m_panelAOSMarket.Get(), 0);
    SetActive(m_panelAOSMarket, true);
    engine::TheWorld().SetFrameRate(30);
    for (engine::Node* node : {m_Marrowfield, m_objTitle, m_objGameStart, m_objWing, m_objLoading})
        SetActive(node, false);
    RUITools::SetEnable(m_tweenAlphaStateDescription, false);
    m_faderLoadingProgress.SetCurValue(0);
    m_faderDataCheckProgress.SetCurValue(0);
}

void TitleManager::OnFirstFrame() {
    SceneManager::OnFirstFrame();
    UIGameResource::Get().Init();
    SetLabelText(m_labelStateDescription, "");
    OptionManager::InitOptionSetting();
    CloudDataManager::Instance()->OnReadyCloudData();
    // Begun before the splashes, so that the time has a chance to arrive before the record is
    // loaded.
    TimeManager::Instance()->Init();
    StartRoutine(StartLoading());
}

engine::Routine TitleManager::StartLoading() {
    co_await engine::EndOfFrame();
    CorvaneDataManager::LoadDataVersion();
    CorvaneDataManager::LoadBuildDataVersion();
    co_await ShowLog();

    // The texts must be loaded before the first ToLocalize just below.
    CorvaneDataManager::LoadLanguageData(LanguageCode::GetToTable(), false);
    SetLabelText(m_labelWarningMessage, ToLocalize("$strKey_UI_Message_Game_WarningMessage"));
    SetLabelText(m_labelStateDescription, "Connecting Patch Server...");
    co_await m_patchManager.RequestAndCheckAppVersion();
    co_await m_patchManager.LoadingPatchData(&CorvaneDataManager::g_dataVersion(), &g_buildDataVersion());

    AudioManager::Instance()->PlayBGM("BGM_main_theme", 0.5f);
    if (!LoadTablesAndRecord() || !CheckSaveVersion()) co_return;
    // A time fetched while the splashes showed has brought the record's dates back before it could be saved.
    if (TimeManager::Instance()->IsLoadTimeZoneComplete())
        PlayerGameInfo::Instance()->SettleStoredTimes(TimeManager::Instance()->GetCurUtcTimeZone());
    if (const auto keptAs = SaveEntry::Get().TakeSetAsideSave())
        UIMessageBox::Show(UI_MESSAGEBOX_YSE, ToLocalize("$strKey_UI_Warning"),
                           ToLocalize("$strKey_UI_Message_Save_SetAside", *keptAs), ToLocalize("$strKey_UI_OK"));
    if (const auto stuck = SaveEntry::Get().TakeUnmovableSave())
        UIMessageBox::Show(UI_MESSAGEBOX_YSE, ToLocalize("$strKey_UI_Warning"),
                           ToLocalize("$strKey_UI_Message_Save_Unmovable", *stuck), ToLocalize("$strKey_UI_OK"));
    co_await SignIn();

    // While a fader runs, OnFrame rewrites the same label each frame, which would overwrite the
    // prompt set below.
    co_await Until([this] { return !m_faderLoadingProgress.IsDoing() && !m_faderDataCheckProgress.IsDoing(); });
    SetActive(m_objGameStart, true);
    RUITools::SetEnable(m_tweenAlphaStateDescription, true);
    SetLabelText(m_labelStateDescription, ToLocalize("$strKey_UI_Title_Touch_Start"));
    m_bReady = true;
}

// Takes about six seconds: 0.8 + 1.5 + 0.8 for the first splash, 0.8 + 1.5 + 0.5 for the second,
// and 0.1 before the caller goes on.
engine::Routine TitleManager::ShowLog() {
    constexpr float kFade = 0.8f, kStay = 1.5f, kLastFade = 0.5f;
    co_await FadeAlpha(m_panelAOSMarket, 0, 1, kFade);
    co_await Seconds(kStay);
    co_await FadeAlpha(m_panelAOSMarket, 1, 0, kFade);
    SetActive(m_panelAOSMarket, false);

    SetActive(m_Marrowfield, true);
    co_await FadeAlpha(m_texMarrowfield, 0, 1, kFade);
    co_await Seconds(kStay);
    co_await FadeAlpha(m_texMarrowfield, 1, 0, kLastFade);
    // The maker's mark is not shown again, so its picture leaves the graphics card before the title's art comes.
    SetActive(m_Marrowfield, false);
    if (m_Marrowfield) m_Marrowfield->Destroy();

    SetActive(m_objTitle, true);
    co_await engine::EndOfFrame();
    co_await Seconds(0.1f);
}

// The fades share m_faderAlpha, so they must run one after another; ShowLog awaits each before the
// next. The starting alpha is set before the first wait, so the element is not seen for a frame at
// its old value.
engine::Routine TitleManager::FadeAlpha(engine::Handle<engine::Element> element, float fFrom, float fTo, float fTime) {
    m_faderAlpha.Start(fFrom, fTo, fTime);
    RUITools::SetAlpha(element.Get(), fFrom);
    while (m_faderAlpha.IsDoing()) {
        co_await engine::NextFrame();
        m_faderAlpha.Update(engine::DeltaTime());
        RUITools::SetAlpha(element.Get(), m_faderAlpha.GetCurValue());
    }
}

bool TitleManager::LoadTablesAndRecord() {
    const bool bDownloaded = m_patchManager.GetPatchDataDownLoad();
    CorvaneDataManager::LoadLocal(bDownloaded);
    if (!CorvaneDataManager::IsLoaded()) {
        // Without tables a new game would stand in for the saved one at the next save, so the start ends here.
        engine::LogError("No table file can be read, so the record is neither loaded nor saved.");
        return false;
    }
    SetLadingProgress(50, 3);

    PlayerGameInfo& gameInfo = *PlayerGameInfo::Instance();
    gameInfo.Init(bDownloaded);
    gameInfo.m_bTitleLoaded = true;
    gameInfo.m_eGameLocation = GLT_Title;
    gameInfo.m_BuffItemManager->Clear();
    return true;
}

// Reads the version out of the record, so the record must be loaded first. A version text that
// does not parse lets the start go on. Only store_version counts: a build at 12 takes saves of 11
// and 12 and refuses 13.
bool TitleManager::CheckSaveVersion() {
    PlayerGameInfo& gameInfo = *PlayerGameInfo::Instance();
    VersionInfo saveVersion;
    if (!saveVersion.ParsingData(gameInfo.GetSaveVersion())) return true;
    if (g_buildDataVersion().store_version >= saveVersion.store_version) return true;

    // This build would drop whatever it does not know of the record, so nothing may save it.
    gameInfo.m_bTitleLoaded = false;
    const CorvaneEventListenerUIMessageBoxParam quit(this, &TitleManager::OnTitleQuit);
    UIMessageBox* box = UIMessageBox::Show(UI_MESSAGEBOX_YSE, ToLocalize("$strKey_UI_Warning"),
                                           ToLocalize("$strKey_UI_Message_TitleVerision_Error"),
                                           ToLocalize("$strKey_UI_OK"), quit, quit);
    if (box) {
        box->SetExitActive(false);
        box->SetDisableAndroidKey(true);
    }
    return false;
}

void TitleManager::OnTitleQuit(UIMessageBox* box) {
    box->Close();
    ApplicationQuit();
}

// Each wait has a slow goal and a quick one. The text creeps towards 90 for up to ten seconds and
// rests there if the sign-in takes longer; once that has ended, 100 is reached in a tenth of a
// second. The cloud check does the same with 96 and 100.
engine::Routine TitleManager::SignIn() {
    SocialManager::Instance()->SocialInitialization(CloudCheck());
    SetLadingProgress(90, 10);
    co_await Until(IsSignInDone);

    // The first attempt left nobody signed in, so the button's own path is taken. It does not
    // block: its StartGoogle runs alongside, and the wait for the cloud check below serves both
    // cases.
    if (!SocialManager::Instance()->IsSocialAuthenticated()) OnClickSocialLogin();
    SetLadingProgress(100, 0.1f);
    SetDataCheckProgress(96, 10);
    co_await Until(IsCloudCheckDone);
    SetDataCheckProgress(100, 0.5f);
    co_await Seconds(0.2f);
}

void TitleManager::OnClickSocialLogin() {
    SetActive(m_objLoading, true);
    CloudDataManager::Instance()->OnReadyCloudData();
    SocialManager::Instance()->SocialLogin(CloudCheck());
    StartRoutine(StartGoogle());
}

// Waits for the ends and not for success, so ReadyGoogle is also reached after a sign-in that
// failed, and an override must check for itself who is signed in.
engine::Routine TitleManager::StartGoogle() {
    co_await Until(IsSignInDone);
    co_await Until(IsCloudCheckDone);
    SetActive(m_objLoading, false);
    ReadyGoogle();
}

void TitleManager::GameStartButton() {
    // The first touch raises the flag for good; a second one would run GameStart again and load
    // the scene twice.
    if (std::exchange(m_bStart, true)) return;
    // The words stop flashing and stand lit at once, so that the touch is seen to be taken before the wings come.
    RUITools::SetEnable(m_tweenAlphaStateDescription, false);
    RUITools::SetAlpha(m_labelStateDescription.Get(), 1);
    StartRoutine(GameStart());
}

engine::Routine TitleManager::GameStart() {
    co_await Seconds(0.1f);
    AudioManager::Instance()->SoundPlay("FX_title_wing");
    SetActive(m_objWing, true);
    co_await Seconds(2);

    if (PlayerGameInfo::Instance()->IsIntroDone()) co_return EnterStage(kCampsiteStage);
    SetActive(m_objPanelTitle, false);
    if (auto* intro = PopUpManager::Instance()->OpenPopUpUI<UIIntro>(UI_INTRO, true))
        intro->SetIntroEvent({this, &TitleManager::StartTraining});
}

void TitleManager::StartTraining() {
    // A record can have the training behind it but not the intro, so the choice is made here too:
    // 1001 when the training is done, 1000 when not.
    EnterStage(PlayerGameInfo::Instance()->GetTutorialCompleted(FTP_Training) ? kCampsiteStage : kTrainingStage);
}

void TitleManager::EnterStage(int nStageIndex) {
    // Stored before the load, because the loading scene reads the current stage in its first
    // frame.
    PlayerGameInfo::Instance()->SetCurStageIndex(nStageIndex);
    LoadScene(kLoadingScene);
    AudioManager::Instance()->StopBGM(false, false);
}

void TitleManager::SetLadingProgress(int nValue, float fTime) {
    // Starts from where the value stands, so a goal changed midway makes no jump: at 20, a goal of
    // 90 in 10 seconds runs from 20 to 90.
    m_faderLoadingProgress.Start(m_faderLoadingProgress.GetCurValue(), static_cast<float>(nValue), fTime);
}

void TitleManager::SetDataCheckProgress(int nValue, float fTime) {
    m_faderDataCheckProgress.Start(m_faderDataCheckProgress.GetCurValue(), static_cast<float>(nValue), fTime);
}

// The three updates write the same label, so the last one that runs wins. When SignIn sets both
// faders going, the data check text covers the loading text, yet the loading fader still has to be
// advanced, as StartLoading waits for it to end.
void TitleManager::OnFrame() {
    UpdateDownLoadingDataProgress();
    UpdateLoadingProgress();
    UpdateDataCheckProgress();
    if (m_bReady && AndroidKeyManager::CheckKey() == AKR_Back) AndroidKeyManager::MessageApplicationQuit();
}

void TitleManager::UpdateDownLoadingDataProgress() {
    const PatchManager::PATCH_STATUS status = m_patchManager.getPatchStatus();
    if (status != PatchManager::DOWNLOAD_DATA && status != PatchManager::DOWNLOAD_LANGUAGE_DATA) return;
    const char* pattern =
        status == PatchManager::DOWNLOAD_DATA ? "Primary data loading... {0}%" : "Secondary data loading... {0}%";
    // The progress is a share of one, so 0.374 shows as 37%.
    SetLabelText(m_labelStateDescription,
                 engine::Format(pattern, static_cast<int>(100 * m_patchManager.GetLoadingProcess())));
}

void TitleManager::UpdateLoadingProgress() {
    if (m_faderLoadingProgress.IsDoing())
        SetLabelText(m_labelStateDescription, ToLocalize("$strKey_UI_Title_Loading", Advance(m_faderLoadingProgress)));
}

void TitleManager::UpdateDataCheckProgress() {
    if (m_faderDataCheckProgress.IsDoing())
        SetLabelText(m_labelStateDescription, ToLocalize("Data Check..... {0}%", Advance(m_faderDataCheckProgress)));
}
