/*
 * Fills the hall's list with one tile for each mini-game row in the data. Each tile gets its row
 * and a copy of the same listener, and OnClickPlay sends the row back through it. A game marked as
 * coming soon gets a tile as well, but in its closed look.
 */
#include "screens/rewards/minigames/UIMiniGameList.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "foundation/resources/ResourceManager.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIMiniGameListItem);
QUORVI_COMPONENT(UIMiniGameList);

void UIMiniGameListItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_labelMiniGameName", m_labelMiniGameName);
    fields.Add("m_textureMiniGameIcon", m_textureMiniGameIcon);
    fields.Add("m_objInfo", m_objInfo);
    fields.Add("m_objClose", m_objClose);
    fields.Operation("OnClickPlay", &UIMiniGameListItem::OnClickPlay);
}

void UIMiniGameListItem::SetInfo(const rtDataMiniGame* miniGameData, CorvaneEventListenerMiniGameDataParam playEvent,
                                 bool bClose) {
    m_rtMiniGameData = miniGameData;
    OnPlayEvent = std::move(playEvent);
    // The name stays in the language it was filled in; the next opening fills it again.
    m_labelMiniGameName->SetText(CorvaneDataManager::ToLocalize(miniGameData->m_MiniGameName));
    m_textureMiniGameIcon->SetTexture(ResourceManager::Instance()->GetTexture(miniGameData->m_MiniGameIconName));
    // The two nodes are opposites, so a tile that is refilled for another game never shows both.
    RUITools::SetActive(m_objInfo, !bClose);
    RUITools::SetActive(m_objClose, bClose);
}

void UIMiniGameList::SetInfo(const CorvaneEventListenerMiniGameDataParam& playEvent) {
    // Gathered first, because FillAll takes the number of tiles up front and then asks for rows by
    // position.
    std::vector<const rtDataMiniGame*> games;
    for (const rtDataMiniGame* game : CorvaneDataManager::Rows<rtDataMiniGame>()) games.push_back(game);
    FillAll<UIMiniGameListItem>(games.size(), [&](UIMiniGameListItem& tile, int i) {
        tile.SetInfo(games[i], playEvent, games[i]->m_MiniGameCommingSoon);
    });
}
