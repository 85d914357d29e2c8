/*
 * Gives the game one entry to its social features and passes the calls on to m_SocialSystem, which
 * SocialInitialization creates. Until then most calls do nothing and their listeners are not
 * called. Loading the leaderboard also blocks the screen, in a routine that polls the back end
 * until it is done.
 */
#include "online/social/SocialManager.h"

#include "online/social/GoogleSocialSystem.h"
#include "online/social/LocalGameService.h"
#include "ui/popups/UIScreenBlock.h"

QUORVI_COMPONENT(SocialManager);

namespace {

GameService& Service() {
    engine::World& world = engine::TheWorld();
    // The embedded service is installed on the first call that finds none, so another one has to
    // be plugged in before that. The back end is handed the service once, when it is created.
    if (auto* plugged = world.Find<GameService>()) return *plugged;
    return world.Provide<GameService>(std::make_unique<LocalGameService>());
}

}  // namespace

void SocialManager::SocialInitialization(CorvaneEventListener loginCompleteEvent) {
    // Created once; a repeated call only tries the silent sign-in again.
    if (!m_SocialSystem) m_SocialSystem = std::make_unique<GoogleSocialSystem>(Service());
    m_SocialSystem->SocialInitialization(std::move(loginCompleteEvent));
}

void SocialManager::SocialLogin(CorvaneEventListener loginCompleteEvent) {
    if (m_SocialSystem) m_SocialSystem->SocialLogin(std::move(loginCompleteEvent));
}

void SocialManager::SocialLogOut() {
    if (m_SocialSystem) m_SocialSystem->SocialLogOut();
}

void SocialManager::SendLeaderBoardScore(int nScore) {
    if (m_SocialSystem) m_SocialSystem->SendLeaderBoardScore(nScore);
}

bool SocialManager::GetLeaderBoardScore(CorvaneEventListener callbackDone) {
    // False means that no load began and callbackDone will not be called.
    if (!m_SocialSystem || !m_SocialSystem->GetLeaderBoardScore()) return false;
    // A call during a running wait asks for the scores again but starts no second wait, so the
    // screen block is shown and hidden once.
    if (!m_bLeaderBoardLoading) StartRoutine(WaitForLeaderBoard(std::move(callbackDone)));
    return true;
}

engine::Routine SocialManager::WaitForLeaderBoard(CorvaneEventListener callbackDone) {
    m_bLeaderBoardLoading = true;
    UIScreenBlock::Show();
    co_await engine::Until([this] { return m_SocialSystem->IsLeaderBoardProcessDone(); });
    UIScreenBlock::Hide();
    callbackDone();
    m_bLeaderBoardLoading = false;
}

const std::vector<stLeaderBoardInfo>& SocialManager::GetLeaderBoardInfo() const {
    // Static, because a reference to it is returned.
    static const std::vector<stLeaderBoardInfo> kNoRows;
    return m_SocialSystem ? m_SocialSystem->GetLeaderBoardInfo() : kNoRows;
}

void SocialManager::ShowLeaderBoardUI() {
    if (m_SocialSystem) m_SocialSystem->ShowLeaderBoardUI();
}

void SocialManager::SendAchievement(const std::string& strID, float fRate) {
    if (m_SocialSystem) m_SocialSystem->SendAchievement(strID, fRate);
}

void SocialManager::SendAchievementCount(const std::string& strID, int nCount) {
    if (m_SocialSystem) m_SocialSystem->SendAchievementCount(strID, nCount);
}

void SocialManager::GetAchievement(CorvaneEventListenerstIAchievementParam listener) {
    if (m_SocialSystem) m_SocialSystem->GetAchievement(std::move(listener));
}

// Goes straight to the service and so works before SocialInitialization as well.
void SocialManager::ShowAchievementUI() { Service().ShowAchievements(); }

void SocialManager::SaveLoadCloudData(bool bRestore, SerializerJson& gamedata,
                                      CorvaneEventListenerstResultCloudDataParam resultCallBack) {
    if (m_SocialSystem) m_SocialSystem->SaveLoadCloudData(bRestore, gamedata, std::move(resultCallBack));
}
