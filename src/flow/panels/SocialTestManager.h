#pragma once

#include "engine/core/Format.h"
#include "flow/scenes/TitleManager.h"
#include "online/social/GameService.h"
#include "player/PlayerListeners.h"
#include "player/records/ProgressRecords.h"
#include "ui/root/UILogConsole.h"

/// A developer's title scene, with a button for each call of the game service and a log on the screen.
class SocialTestManager : public TitleManager {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows the signed-in buttons, when signed in, and who is signed in.
    void ReadyGoogle() override;
    void OnClickLogin();
    /// The scores are only looked at in the service's own screen.
    void OnClickLeaderBoard() {}
    void OnClickLeaderBoardUI();
    void OnClickLeaderBoardScoreUp();
    void OnClickAchievement();
    void OnClickAchievementUI();
    void OnClickLevel();
    void OnClickRebirth();
    /// These two replace the cloud copy and the record without a question.
    void OnClickSave();
    void OnClickLoad();
    void OnClickChangeRandomData();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    template <class... Args>
    void Log(std::string_view strFormat, const Args&... arguments) {
        m_UILogConsole->AddText(engine::Format(strFormat, arguments...));
    }
    void LogPlayerGameInfo();
    void CreatePlayerInfo();
    void callbackAchievement(const std::vector<ServiceAchievement>& achievements);
    void callbackSaveLoadCloudData(stResultCloudData result);
    /// A load is read aside, since a damaged slot leaves its record half filled; a good one then takes its place.
    void OnCloudDataResult(const stResultCloudData& result, GameData* loaded);

    engine::Handle<engine::Node> m_objGoogleSocial;
    engine::Handle<UILogConsole> m_UILogConsole;
    engine::Handle<engine::Label> m_labelScore;
    /// None until the title has loaded the record.
    std::shared_ptr<PlayerUnitInfo> m_PlayerUnitInfo;
    /// The rest bonus that is paid is the player's; this one stays as it was made.
    CRestBonusRewardInfo m_RestBonusRewardInfo;
    int m_nScore = 0, nRebirthCount = 1;
    float fLevelRate = 0;
};
