#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/singletons/SceneSingleton.h"
#include "online/cloud/UICloudDataSate.h"
#include "player/PlayerListeners.h"

class UICloudData;
class UIMessageBox;

/// Keeps the record and its cloud copy in step. Neither replaces the other unless they carry the same id or the
/// player has chosen so.
class CloudDataManager : public SceneSingleton<CloudDataManager> {
public:
    /// Marks the check as over.
    void OnReadyCloudData() { m_bTitleCloudDataComplete = m_bCloudDataComplete = true; }
    /// Whether the last check has ended, well or not.
    bool GetCloudDataComplete() const { return m_bCloudDataComplete; }

    /// The checks: after a sign-in at the title (given up after 30 seconds), after one in the game, and on request.
    void OnTitleSocialLoginComplete();
    void OnGoogleLoginComplete();
    void OnCloudDataSyc();

    /// Whether an automatic upload may go ahead: this account's slot has been read, and is empty or this player's.
    bool CheckUniqueID() const;
    /// Empty while no cloud save is known.
    std::string GetCloundLastSaveDateTime() const;
    void SetSimpleCloudLastSaveDataTime(engine::DateTime saveTime);

private:
    using Handler = void (CloudDataManager::*)(stResultCloudData);

    void OnFrame() override;

    static std::string CreateUniqueID();
    static void EnsureUniqueID();
    bool IsOtherPlayersCopy() const;
    void CheckHaveCloudData(bool bHave);
    void StartSignInCheck(Handler handler);
    void LoadDataFromSocial(Handler resultCallBack);

    void callbackLoadCloudData(stResultCloudData result);
    void callbackLoadCloudDataForFirstLogin(stResultCloudData result);
    void callbackLoadCloudDataForAsynch(stResultCloudData result);
    void callbackLoadCloudDataForGoogleLogin(stResultCloudData result);
    void callbackSaveCloudData(stResultCloudData result);

    void OpenChoice(UICloudDataSate eState, bool bShowExit);
    /// Opens the choice that must be answered, once no message is open that the player must read first.
    void DemandChoice(UICloudDataSate eState);
    void AskToDownload();
    void OnClickLoadCloudData(UIMessageBox* box);
    void OnClickCancle(UIMessageBox* box);
    void OnUseCloudData(bool bRestore);
    void Restore();
    void Upload();

    /// What the last successful read found, a new game for an empty slot, and in whose account.
    std::shared_ptr<GameData> m_tempGoogpleGameData;
    bool m_bSlotHasData = false;
    std::string m_strAccountID;

    /// A choice that the player has yet to make. Its screen is opened again in every scene until then.
    std::optional<UICloudDataSate> m_eDemandedChoice;
    engine::Handle<UICloudData> m_choiceScreen;

    bool m_bTitleCloudDataComplete = true, m_bCloudDataComplete = false;
    float m_fWaitTime = 0;
};
