/*
 * Holds together the UI of a scene: it keeps the list of mode screens and passes item changes,
 * language changes and the quit question on to them. Goods and level updates go to the goods bar,
 * and fades and stage names to the screen fader. Shop, challenge and achievement screens are
 * opened through FeatureScreens, with their results bound straight to ContentsManager. Bar and
 * screens are held by handles that may be empty, so updates that find none are simply dropped.
 */
#include "ui/root/UIManager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "player/economy/ContentsManager.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/hud/UIMenuGoods.h"
#include "ui/popups/UIGameResource.h"
#include "ui/ports/FeatureScreens.h"
#include "ui/root/UIMode.h"
#include "ui/root/UIScreenFade.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIManager);

void UIManager::Describe(engine::Fields& fields) {
    fields.Add("m_UICamera", m_UICamera);
    fields.Add("m_UIScreenFade", m_UIScreenFade);
    fields.Add("m_tranUIModeParents", m_tranUIModeParents);
    fields.Add("m_tranTop", m_tranTop);
}

void UIManager::OnCreated() {
    Register(this);
    ActiveScreenFade(false);
}

void UIManager::OnFirstFrame() {
    UIGameResource::Get().Init();
    // Walked by index because switching a screen may run code that registers another one, and
    // growing the vector could invalidate an iterator.
    for (size_t i = 0; i < m_listUIMode.size(); ++i) {
        // Switching off first makes the activation a real change even for a screen that is already
        // on.
        RUITools::SetActive(m_listUIMode[i], false);
        RUITools::SetActive(m_listUIMode[i], true);
    }
    if (m_UIScreenFade)
        m_UIScreenFade->Init(OnScreenFadeStartDoneEvent, OnScreenFadeEndDoneEvent, OnStageNotifyEndEvent);
    m_bInit = true;
}

void UIManager::SetUIMode(UIMode* uiMode) {
    constexpr float kScreenSpacing = 2000;
    if (!uiMode) return;
    // The search begins at the default vector, so screens at or below that height do not count.
    // With screens at y 0 and 2000, the new one goes to 4000. Handles that have become empty are
    // skipped, so the height of a screen that is gone can be used again.
    engine::Vec3 highest;
    for (const auto& other : m_listUIMode)
        if (other && other->GetPosition().y > highest.y) highest = other->GetPosition();

    uiMode->GetNode().SetParent(m_tranUIModeParents, engine::Keep::LocalPose);
    uiMode->SetPosition(highest + engine::kUp * kScreenSpacing);
    uiMode->GetNode().SetLocalScale(engine::Vec3(1));
    // The screen gets its root before it joins the list, so by the time it hears of item or
    // language changes it can already reach the manager.
    uiMode->InitUI(this);
    AddUIMode(uiMode);
}

void UIManager::AddUIMode(UIMode* uiMode) { m_listUIMode.emplace_back(uiMode); }

bool UIManager::IsQuitForbidden() const {
    return std::ranges::any_of(m_listUIMode, [](const UIMode* mode) { return mode && mode->ForbidsQuit(); });
}

engine::Routine UIManager::LanguageChange() {
    // Works on a copy, since the routine sleeps between screens and the list may grow meanwhile. A
    // screen added during the wait is not visited, and one that has gone is skipped, though its
    // frame is still spent.
    for (const auto& uiMode : std::vector(m_listUIMode)) {
        if (uiMode) uiMode->OnLanguageChange();
        co_await engine::NextFrame();
    }
}

void UIManager::CreateMenuGoods(CorvaneEventListener openShopEvent) {
    const engine::Node* bar = UIFuntion::CreateUIObject("Menu_Goods", m_tranTop);
    // Without a bar m_MenuGoods stays empty, and later goods and level updates do nothing.
    if (!bar) return;
    m_MenuGoods = bar->Get<UIMenuGoods>();
    m_MenuGoods->SetEvent(std::move(openShopEvent));
    m_MenuGoods->SetInfo();
}

void UIManager::UpdateGoods(PlayerGameInfo* gameInfo) {
    for (const GOODS_TYPE eType : {GT_GOLD, GT_GEM, GT_TOKEN, GT_MEDAL})
        UpdateGoods(eType, gameInfo->GetGoodsCount(eType));
}

void UIManager::UpdateGoods(GOODS_TYPE eType, double dCount) {
    if (m_MenuGoods) m_MenuGoods->SetGoods(eType, dCount);
}

void UIManager::UpdateLevelInfo(int nLevel, float fRate, bool bMax) {
    if (m_MenuGoods) m_MenuGoods->SetLevelInfo(nLevel, fRate, bMax);
}

void UIManager::UpdateItemInfo(const rtDataItem* updateItem) {
    for (size_t i = 0; i < m_listUIMode.size(); ++i)
        if (m_listUIMode[i]) m_listUIMode[i]->UpdateItemInfo(updateItem);
}

engine::Vec3 UIManager::GetGoodsPosition(GOODS_TYPE eType) const {
    // Without a bar the answer is a default vector, which a caller cannot tell from a counter that
    // really stands there.
    return m_MenuGoods ? m_MenuGoods->GetGoodsPosition(eType) : engine::Vec3();
}

engine::Node* UIManager::GetObjMenuGoods() const { return m_MenuGoods ? &m_MenuGoods->GetNode() : nullptr; }

void UIManager::OpenShop(PlayerGameInfo* gameInfo) {
    FeatureScreens::Get().OpenShop(gameInfo, {ContentsManager::Instance(), &ContentsManager::OnShopItemBuy});
}

void UIManager::OpenChallenge(PlayerGameInfo* gameInfo) {
    FeatureScreens::Get().OpenChallenge(gameInfo, {ContentsManager::Instance(), &ContentsManager::OnChallengeReward});
}

void UIManager::OpenAchievement(PlayerGameInfo* gameInfo) {
    // Achievements report to the same handler as challenges, so a change to OnChallengeReward
    // affects both screens.
    FeatureScreens::Get().OpenAchievement(gameInfo, {ContentsManager::Instance(), &ContentsManager::OnChallengeReward});
}

void UIManager::ActiveScreenFade(bool bActive) { RUITools::SetActive(m_UIScreenFade, bActive); }

void UIManager::BlockScreen() {
    ActiveScreenFade(true);
    if (m_UIScreenFade) m_UIScreenFade->ScreenBlock(true);
}

// Lifts only the block. The fader stays active until ActiveScreenFade(false) is called.
void UIManager::BlockScreenEnd() {
    if (m_UIScreenFade) m_UIScreenFade->ScreenBlock(false);
}

void UIManager::ShowStageScreenFadeStart(float fFadeTime) {
    if (m_UIScreenFade) m_UIScreenFade->StartFade(fFadeTime);
    ActiveScreenFade(true);
}

void UIManager::ShowStageScreenFadeEnd(float fFadeTime) {
    if (m_UIScreenFade) m_UIScreenFade->EndFade(fFadeTime);
}

void UIManager::ShowNextStageName(std::string_view strStageName, std::string_view strStageSubNameSystem,
                                  const engine::Color& color, CorvaneEventListener callback) {
    m_UIScreenFade->ShowNextStageName(strStageName, strStageSubNameSystem, color, std::move(callback));
}

void UIManager::ShowBossRumbleStageName(std::string_view strStageName, CorvaneEventListener callback) {
    m_UIScreenFade->ShowBossRumbleStageName(strStageName, std::move(callback));
}

void UIManager::HideNextStageName() { m_UIScreenFade->HideNextStageName(); }
