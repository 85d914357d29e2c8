/*
 * Runs the hall popup of the medal games, which shows either the list of games or the panel of
 * one. A click on a tile brings up the matching panel and gives it copies of the stored listeners,
 * so the three-listener Init must come before any choice. When the panel asks for a start, the
 * owner answers through one of the OnStart methods, which reach only the game on show.
 * m_CurMiniGame ties this together: it is null while the list is up, and while its game is playing
 * the hall can be neither closed nor sent back to the list.
 */
#include "screens/rewards/minigames/UIMiniGame.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "presentation/sound/AudioManager.h"
#include "screens/rewards/minigames/UIMiniGameList.h"
#include "screens/rewards/minigames/cards/UIMiniGameCard.h"
#include "screens/rewards/minigames/darts/UIMiniGameDart.h"
#include "screens/rewards/minigames/roulette/UIMiniGameRoulette.h"
#include "screens/rewards/minigames/slot/UIMiniGameSlot.h"
#include "ui/RUITools.h"
#include "ui/messages/UIMessage.h"

QUORVI_COMPONENT(UIMiniGame);

using CorvaneDataManager::ToLocalize;

namespace {
constexpr std::string_view kMusic = "BGM_minigame";
constexpr float kMusicBlendSpeed = 2;
}  // namespace

void UIMiniGame::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_MiniGameList", m_MiniGameList);
    fields.Add("m_MiniGame", m_MiniGame);
    fields.Add("m_labelCurMedalCount", m_labelCurMedalCount);
    fields.Operation("OnClickMiniGameClose", &UIMiniGame::OnClickMiniGameClose);
    fields.Operation("OnClickBuyMedal", &UIMiniGame::OnClickBuyMedal);
}

void UIMiniGame::Open() {
    UIPopUp::Open();
    // Read before PlayBGM replaces the current track, because Close uses this name to bring the
    // earlier music back.
    m_strPreBGMName = AudioManager::Instance()->GetCurBGMName();
    AudioManager::Instance()->PlayBGM(kMusic, kMusicBlendSpeed);
}

void UIMiniGame::Close() {
    // IsClosing is tested first, so a repeated call shows no message and leaves the music alone.
    if (IsClosing() || CheckClose()) return;
    UIPopUp::Close();
    // With no earlier track, or with the hall's own track already playing at Open, there is
    // nothing to go back to, so the music just stops.
    if (m_strPreBGMName.empty() || m_strPreBGMName == kMusic) return AudioManager::Instance()->StopBGM(false, false);
    AudioManager::Instance()->PlayBGM(m_strPreBGMName, kMusicBlendSpeed);
}

void UIMiniGame::UpdateAndroidKey(AndroidKeyReult keyState) {
    // While a game is playing the key is dropped without a message, unlike a click on the close
    // button.
    if (!CheckGamePlaying()) UIPopUp::UpdateAndroidKey(keyState);
}

void UIMiniGame::Init(CorvaneEventListenerMiniGameDataIntParam startEvent,
                      CorvaneEventListeneItemDataDoubleParam rewardEvent,
                      CorvaneEventListenerShopItemDataIntParam shopBuyEvent) {
    OnMiniGameStartEvent = std::move(startEvent);
    OnMiniGameRewardEvent = std::move(rewardEvent);
    OnShopBuyEvent = std::move(shopBuyEvent);
    // Starts the hall at its list, unless a game is still playing, in which case its panel stays.
    OnClickMiniGameClose();
}

void UIMiniGame::SetInfo(double dMedalCount) {
    m_MiniGameList->SetInfo({this, &UIMiniGame::OnClickMiniGame});
    RefreshInfo(dMedalCount);
}

void UIMiniGame::RefreshInfo(double dMedalCount) {
    m_labelCurMedalCount->SetText(VelmorFuntion::PositionalNumber(dMedalCount));
    // Hidden panels get the count too, so a game that is chosen later already knows how far the
    // bet can go.
    for (UIMiniGameBase* game : m_MiniGame) game->RefreshInfo(dMedalCount);
}

template <class Game>
Game* UIMiniGame::FindGame() const {
    // Gives null when the list or another game is on show, so an OnStart call for a game that is
    // not on show does nothing.
    return dynamic_cast<Game*>(m_CurMiniGame.Get());
}

void UIMiniGame::OnStartRoulette(const rtData* rewardData, int nIndex) {
    if (auto* game = FindGame<UIMiniGameRoulette>()) game->OnRouletteStart(rewardData, nIndex);
}

void UIMiniGame::OnStartSlotGame() {
    if (auto* game = FindGame<UIMiniGameSlot>()) game->OnStartSlotGame();
}

void UIMiniGame::OnStartCardGame() {
    if (auto* game = FindGame<UIMiniGameCard>()) game->OnCardGameStart();
}

void UIMiniGame::OnStartDart() {
    if (auto* game = FindGame<UIMiniGameDart>()) game->OnDartStart();
}

void UIMiniGame::OnClickMiniGame(const rtDataMiniGame* miniGameData) {
    for (UIMiniGameBase* game : m_MiniGame) {
        if (game->GetMiniGameType() != miniGameData->m_MiniGameType) continue;
        // Comes before Init, so the panel is already active when Init calls the game's Open. The
        // card game starts its dealing routine there.
        ShowGame(game);
        return game->Init(miniGameData, m_PopupCamera, OnMiniGameStartEvent, OnMiniGameRewardEvent);
    }
}

void UIMiniGame::OnClickMiniGameClose() {
    if (!CheckClose()) ShowGame(nullptr);
}

void UIMiniGame::ShowGame(UIMiniGameBase* game) {
    m_CurMiniGame = game;
    // With null no panel matches, so they are all hidden and the list appears.
    for (UIMiniGameBase* panel : m_MiniGame) RUITools::SetActive(panel, panel == game);
    RUITools::SetActive(m_MiniGameList, !game);
}

void UIMiniGame::OnClickBuyMedal() {
    if (CheckGamePlaying()) UIMessageString::Show(ToLocalize("$strKey_UI_MiniGame_ShopUse_Error_Description"));
}

bool UIMiniGame::CheckClose() const {
    if (!CheckGamePlaying()) return false;
    UIMessageString::Show(ToLocalize("$strKey_UI_MiniGame_Exit_Error_Description"));
    return true;
}
