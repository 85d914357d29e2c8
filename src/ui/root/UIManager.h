#pragma once

#include <vector>

#include "data/records/CommDefine.h"
#include "foundation/CorvaneEventListener.h"
#include "ui/root/SceneInstance.h"

namespace engine {
class Camera;
}
class PlayerGameInfo;
class UIMenuGoods;
class UIMode;
class UIScreenFade;
class rtDataItem;

/// The UI root of a scene: it holds the mode screens, the goods bar and the screen fader.
class UIManager : public engine::Component, public SceneInstance<UIManager> {
public:
    void Describe(engine::Fields& fields) override;

    /// Places the screen out of sight of all the others, and hands it this root.
    void SetUIMode(UIMode* uiMode);
    /// Only lets a screen that has its own place hear of item and language changes.
    void AddUIMode(UIMode* uiMode);
    bool IsQuitForbidden() const;
    bool IsInit() const { return m_bInit; }
    /// Re-localises the mode screens, one in each frame.
    engine::Routine LanguageChange();

    void CreateMenuGoods(CorvaneEventListener openShopEvent);
    void UpdateGoods(PlayerGameInfo* gameInfo);
    void UpdateGoods(GOODS_TYPE eType, double dCount);
    void UpdateLevelInfo(int nLevel, float fRate, bool bMax);
    void UpdateItemInfo(const rtDataItem* updateItem);
    /// Where that counter is in the world, for fly-ins to aim at.
    engine::Vec3 GetGoodsPosition(GOODS_TYPE eType) const;
    engine::Node* GetObjMenuGoods() const;

    void OpenShop(PlayerGameInfo* gameInfo);
    void OpenChallenge(PlayerGameInfo* gameInfo);
    void OpenAchievement(PlayerGameInfo* gameInfo);

    void ActiveScreenFade(bool bActive);
    void BlockScreen();
    void BlockScreenEnd();
    void ShowStageScreenFadeStart(float fFadeTime);
    void ShowStageScreenFadeEnd(float fFadeTime);
    void ShowNextStageName(std::string_view strStageName, std::string_view strStageSubNameSystem,
                           const engine::Color& color, CorvaneEventListener callback);
    void ShowBossRumbleStageName(std::string_view strStageName, CorvaneEventListener callback);
    void HideNextStageName();

    engine::Handle<engine::Camera> m_UICamera;
    /// The fader takes copies of these at the root's first frame, so they must be bound before it.
    CorvaneEventListener OnScreenFadeStartDoneEvent, OnScreenFadeEndDoneEvent, OnStageNotifyEndEvent;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    std::vector<engine::Handle<UIMode>> m_listUIMode;
    engine::Handle<UIScreenFade> m_UIScreenFade;
    engine::Handle<UIMenuGoods> m_MenuGoods;
    engine::Handle<engine::Node> m_tranUIModeParents, m_tranTop;
    bool m_bInit = false;
};
