#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "player/PlayerEnums.h"

namespace engine {
class Label;
}
class CItemBaseInfo;
class PlayerGameInfo;
class PlayerUnitInfo;
class UIManager;
class UIMenuADS;
class UIMenuUnconfirmedRewardBox;
class UIMessageBox;
class rtDataItem;
class rtDataShop;

/// The base of the full screens that belong to a game mode. It gives them the waiting rewards, the rewarded video, the
/// back key, the sign-in question and the ticker.
class UIMode : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void InitUI(UIManager* uiManager);
    virtual void InitPlayerGameInfo(PlayerGameInfo* gameInfo);
    virtual void InitPlayerUnitInfo(std::shared_ptr<PlayerUnitInfo> unitInfo, GAME_MODE_TYPE eGameModeType);
    virtual void RefreshGoodsInfo() {}
    /// An item changed; none when several may have.
    virtual void UpdateItemInfo(const rtDataItem* /*updateItem*/) {}
    void OnLanguageChange();
    /// Every screen hears the back key, so one that wants no quit box has to tell the others.
    virtual bool ForbidsQuit() const { return false; }

    void SetPosition(const engine::Vec3& position) { GetNode().SetLocalPosition(position); }
    engine::Vec3 GetPosition() const { return GetNode().LocalPosition(); }

    void UpdateUnconfirmedReward();
    void OpenUnconfirmedReward();
    /// Grants the oldest waiting reward, which the chest popup has just opened.
    void OnRewardBoxOpen(std::shared_ptr<CItemBaseInfo> rewardItemInfo);

    void SetUseAds(bool bUse) { m_bUseAds = bUse; }
    void OpenADSReward();
    void PlayADS();
    void AdsFinish(const rtDataShop* rewardItem, int nCount);
    void CancleADS();

    /// Whether the player is signed in. One who is not is asked to.
    bool CheckSocialLogin();
    void OnGoogleLogin(UIMessageBox* box);

    void SetAlramLineMessage(const std::string& strMessage);
    /// The same, unless the ticker is showing that text already.
    void SetSkillWarningMessage(const std::string& strMessage);

    /// Shows the tutorial overlay, which is made and registered the first time.
    template <class Lead>
    void CreateQuestLeadUI(engine::Handle<Lead>& questLead) {
        questLead = dynamic_cast<Lead*>(ShowQuestLead(questLead));
    }

protected:
    void OnCreated() override { SetLocalize(); }
    void OnFirstFrame() override;
    void OnFrame() override;

    virtual void SetLocalize() {}
    virtual void OnLanguageChangeMode() {}
    /// Whether the screen had an answer of its own to the back key.
    virtual bool UpdateAndroidBackkeyMode() { return false; }
    void UpdateADSReward();
    void UpdateAndroidBackkey();

    engine::Handle<UIManager> m_getUIManager;
    std::shared_ptr<PlayerUnitInfo> m_getPlayerUnitInfo;
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<UIMenuUnconfirmedRewardBox> m_UIUnconfirmedRewardBox;
    engine::Handle<UIMenuADS> m_UIADS;
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    bool m_bShowAds = false, m_bUseAds = true;

private:
    UIMode* ShowQuestLead(UIMode* questLead);
    engine::Routine WaitForLogin();
};
